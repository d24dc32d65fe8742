#include "deals/OnlineNames.h"

#include "platform/StringTable.h"
#include "platform/TextEncoding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kTablesOwnNameId = 9692; // "The name %s is the table's own; please choose another name."
constexpr int kNameTakenId = 9693;     // "A player named %s is already at the table."
constexpr int kBlanksAroundId = 9694;  // "A name cannot begin or end with a blank; ..."
constexpr int kControlCharacterId = 9695; // "The name holds a control character ..."
constexpr int kBlanksAloneId = 9696;   // "A name of blanks alone cannot be seen; ..."

// The characters of well-formed UTF-8; a byte that begins no character is
// kept as a control character, which no name may hold.
std::u32string Decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CUt::mUtf8SequenceLength(text, at);
        if (length == 0) {
            out.push_back(0x1A);
            ++at;
            continue;
        }
        auto c = static_cast<char32_t>(static_cast<unsigned char>(text[at]));
        if (length > 1) {
            c &= 0x7F >> length;
            for (std::size_t i = 1; i < length; ++i)
                c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        out.push_back(c);
        at += length;
    }
    return out;
}

// The space separators, and the Braille blank, which is drawn as one.
bool IsBlank(char32_t c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x2800 || c == 0x3000;
}

// Characters that draw nothing unless a font or the text around gives them
// a shape: left out of the comparison.
bool IsIgnorable(char32_t c)
{
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Characters that control rather than show: control codes, line and
// paragraph separators, the direction controls, which draw what follows
// them in another order, noncharacters and the interlinear annotation
// marks.
bool IsControl(char32_t c)
{
    const auto code = static_cast<UChar32>(c);
    const auto type = static_cast<UCharCategory>(u_charType(code));
    return type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL) || u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT) ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

// The name as it is compared: without the characters that draw nothing,
// every run of blanks one blank.
icu::UnicodeString Visible(std::string_view name)
{
    icu::UnicodeString out;
    bool blank = false;
    for (char32_t c : Decode(name)) {
        if (IsIgnorable(c))
            continue;
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out.append(static_cast<UChar>(' '));
        blank = false;
        out.append(static_cast<UChar32>(c));
    }
    return out;
}

// The spoof checker of the look-alike rules, opened once; null when the
// character data cannot be had, and names are then compared without it.
const USpoofChecker* Checker()
{
    static const icu::LocalUSpoofCheckerPointer checker([] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status)) {
            uspoof_close(opened);
            return static_cast<USpoofChecker*>(nullptr);
        }
        return opened;
    }());
    return checker.getAlias();
}

// The text's confusable skeleton, in small letters.
std::string FoldedSkeleton(const icu::UnicodeString& text)
{
    icu::UnicodeString skeleton = text;
    if (const USpoofChecker* checker = Checker()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString found;
        uspoof_getSkeletonUnicodeString(checker, 0, text, found, &status);
        if (U_SUCCESS(status))
            skeleton = found;
    }
    std::string out;
    skeleton.foldCase().toUTF8String(out);
    return out;
}

icu::UnicodeString NfkcCaseFold(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        return icu::UnicodeString(text).foldCase();
    icu::UnicodeString out = fold->normalize(text, status);
    return U_SUCCESS(status) ? out : icu::UnicodeString(text).foldCase();
}

std::string Text(int id, std::string_view name)
{
    return CUt::mFormatText(CUt::mLoadString(id), {NOnlineNames::mIsolated(name)});
}

constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopIsolate = 0x2069;

bool IsIsolateInitiator(char32_t c)
{
    return c >= 0x2066 && c <= kFirstStrongIsolate; // LRI, RLI, FSI
}

bool IsRightToLeft(char32_t c)
{
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(c));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

std::string Encode(char32_t c)
{
    icu::UnicodeString one(static_cast<UChar32>(c));
    std::string out;
    one.toUTF8String(out);
    return out;
}

// The mark of the line's own direction, or "" for a line without an
// isolate.
std::string DirectionMark(std::string_view line)
{
    const std::u32string characters = Decode(line);
    if (std::none_of(characters.begin(), characters.end(), IsIsolateInitiator))
        return {};
    int depth = 0;
    bool rightToLeft = false;
    for (char32_t c : characters) {
        if (IsIsolateInitiator(c)) {
            ++depth;
        } else if (c == kPopIsolate) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && u_charDirection(static_cast<UChar32>(c)) == U_LEFT_TO_RIGHT) {
            break;
        } else if (depth == 0 && IsRightToLeft(c)) {
            rightToLeft = true;
            break;
        }
    }
    return Encode(rightToLeft ? 0x200F : 0x200E);
}

} // namespace

std::string NOnlineNames::mTrimmed(std::string_view name)
{
    const std::u32string characters = Decode(name);
    std::size_t first = 0;
    std::size_t byteFirst = 0;
    for (; first < characters.size() && IsBlank(characters[first]); ++first)
        byteFirst += CUt::mUtf8SequenceLength(name, byteFirst);
    std::size_t byteEnd = name.size();
    for (std::size_t last = characters.size(); last > first && IsBlank(characters[last - 1]); --last) {
        // Blanks are well-formed characters: step back over one.
        do
            --byteEnd;
        while (byteEnd > 0 && (static_cast<unsigned char>(name[byteEnd]) & 0xC0) == 0x80);
    }
    return std::string(name.substr(byteFirst, byteEnd - byteFirst));
}

std::string NOnlineNames::mRefusal(std::string_view name)
{
    const std::u32string characters = Decode(name);
    if (std::any_of(characters.begin(), characters.end(), IsControl))
        return CUt::mLoadString(kControlCharacterId);
    // What is drawn: a blank hidden behind a character that draws nothing
    // is still a blank at the edge.
    std::u32string drawn;
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(drawn),
                 [](char32_t c) { return !IsIgnorable(c); });
    if (std::all_of(drawn.begin(), drawn.end(), IsBlank))
        return CUt::mLoadString(kBlanksAloneId);
    if (IsBlank(drawn.front()) || IsBlank(drawn.back()))
        return CUt::mLoadString(kBlanksAroundId);
    return {};
}

NOnlineNames::TComparisonForms NOnlineNames::mComparisonForms(std::string_view name)
{
    const icu::UnicodeString visible = Visible(mTrimmed(name));
    return {FoldedSkeleton(visible), FoldedSkeleton(NfkcCaseFold(visible))};
}

bool NOnlineNames::mLookAlike(std::string_view first, std::string_view second)
{
    const TComparisonForms one = mComparisonForms(first);
    const TComparisonForms other = mComparisonForms(second);
    return one.m_asTyped == other.m_asTyped || one.m_folded == other.m_folded;
}

std::string NOnlineNames::mHelloRefusal(const std::string& name, const std::vector<std::string>& atTable,
                                        const std::vector<std::string>& tablesOwn)
{
    if (std::string refusal = mRefusal(name); !refusal.empty())
        return refusal;
    for (const std::string& own : tablesOwn)
        if (mLookAlike(name, own))
            return Text(kTablesOwnNameId, name);
    for (const std::string& player : atTable)
        if (mLookAlike(name, player))
            return Text(kNameTakenId, player);
    return {};
}

bool NOnlineNames::mIsNameRefusal(std::string_view reason)
{
    // The texts with a name in them are matched around it.
    for (int id : {kTablesOwnNameId, kNameTakenId, kBlanksAroundId, kControlCharacterId, kBlanksAloneId}) {
        const std::string text = CUt::mLoadString(id);
        const std::size_t name = text.find("%s");
        if (name == std::string::npos) {
            if (reason == text)
                return true;
            continue;
        }
        const std::string_view before = std::string_view(text).substr(0, name);
        const std::string_view after = std::string_view(text).substr(name + 2);
        if (reason.size() > before.size() + after.size() && reason.starts_with(before) && reason.ends_with(after))
            return true;
    }
    return false;
}

std::string NOnlineNames::mIsolated(std::string_view name)
{
    const std::u32string characters = Decode(name);
    const bool needed = std::any_of(characters.begin(), characters.end(), [](char32_t c) {
        return IsRightToLeft(c) || u_charDirection(static_cast<UChar32>(c)) == U_ARABIC_NUMBER;
    });
    if (!needed)
        return std::string(name);
    return Encode(kFirstStrongIsolate) + std::string(name) + Encode(kPopIsolate);
}

std::string NOnlineNames::mWithDirectionMarks(std::string_view text)
{
    std::string out;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        out += DirectionMark(line);
        out += line;
        if (end < text.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}
