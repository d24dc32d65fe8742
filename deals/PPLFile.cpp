// The saved-deal file: a 2-byte header and records of 772 bytes.
//
//   offset size
//     0    10  name, zero-filled (no terminator at 10 characters)
//    10    36  description, zero-filled; a reader takes 35
//    46    32  16 holdings, 16-bit little-endian: North, East, South, West,
//              each clubs, diamonds, hearts, spades; deuce bit 0 .. ace bit 12
//    78     1  dealer
//    79     1  vulnerability: 1 North-South + 2 East-West
//    80     2  part scores, North-South first
//    82    32  calls, first call first, unused bytes 0
//   114     1  number of calls (32: no auction stored)
//   115     1  contract: 0 or a bid
//   116     1  doubling
//   117     1  declarer (0 when none)
//   118    52  cards in playing order: suit * 13 + rank (deuce 0 .. ace 12),
//              53 for a card not played
//   170     1  cards played
//   171     1  last critical trick
//   172     3  bid number + 1 of each footnote, 255 for none
//   175  3x19  footnote texts: up to 18 characters, a 0 after a shorter
//              text and blanks after that; a full text ends with a 0
//   232   540  commentary, zero-filled (no terminator at 540 characters)
//
// One-byte fields are read as signed bytes. Texts are Windows-1252.

#include "deals/PPLDeal.h"

#include "deals/PPLDealPlay.h"
#include "model/Call.h"
#include "model/Ut.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>

namespace {

constexpr int kNameAt = 0;
constexpr int kDescriptionAt = 10;
constexpr int kDescriptionField = 36;
constexpr int kHoldingsAt = 46;
constexpr int kDealerAt = 78;
constexpr int kVulnerabilityAt = 79;
constexpr int kPartScoresAt = 80;
constexpr int kCallsAt = 82;
constexpr int kNumCallsAt = 114;
constexpr int kContractAt = 115;
constexpr int kDoublingAt = 116;
constexpr int kDeclarerAt = 117;
constexpr int kCardsAt = 118;
// Lies outside the card codes 0..51, so a reader that met it among the cards counted as played
// would refuse the record.
constexpr int kNotPlayed = 53;
constexpr int kCardsPlayedAt = 170;
constexpr int kLastCriticalAt = 171;
constexpr int kFootnoteBidsAt = 172;
constexpr int kFootnoteTextsAt = 175;
constexpr int kFootnoteField = 19;
constexpr int kCommentaryAt = 232;
// Compared with the unsigned byte; read as a signed byte, the same value would be -1.
constexpr unsigned char kAbsent = 255;

// True for a bare header too, which holds no record. The size is tested first because the
// subtraction is unsigned and would wrap for a file of 0 or 1 bytes. A file of 1546 bytes passes:
// 1544 is two records of 772.
bool WholeRecords(std::string_view file)
{
    return file.size() >= CPPLDeal::kHeaderSize &&
           (file.size() - CPPLDeal::kHeaderSize) % CPPLDeal::kRecordSize == 0;
}

// The header of a saved-deal file (0 in the oldest files); a file too
// short to hold one is a saved-deal file cut short.
bool KnownHeader(std::string_view file)
{
    if (file.size() < CPPLDeal::kHeaderSize)
        return true;
    const int header = CPPLDeal::mReadU16(reinterpret_cast<const unsigned char*>(file.data()));
    return header == CPPLDeal::kHeaderValue || header == 0;
}

// Record 0 starts at byte 2, record 2 at 2 + 2 * 772 = 1546. A negative index would turn into a
// huge offset, so callers check the range first.
std::size_t RecordAt(int index)
{
    return CPPLDeal::kHeaderSize + static_cast<std::size_t>(CPPLDeal::kRecordSize) * static_cast<std::size_t>(index);
}

// The text of a field up to its first 0, from Windows-1252.
std::string FieldText(std::string_view bytes)
{
    // A field filled to its last byte has no 0, and the loop then ends with the view. The result
    // may hold more bytes than the field, since a character beyond ASCII takes several bytes in
    // UTF-8.
    std::string text;
    for (const char byte : bytes) {
        if (byte == '\0')
            break;
        text += CUt::mWindows1252ToUtf8(static_cast<unsigned char>(byte));
    }
    return text;
}

// The first characters of the text as Windows-1252, "?" for a character
// the code page does not have.
std::string FieldBytes(std::string_view text, int characters)
{
    std::string bytes;
    std::size_t at = 0;
    // Every character adds one byte in the code page, so the size of the output is also the number
    // of characters taken so far.
    while (at < text.size() && static_cast<int>(bytes.size()) < characters) {
        std::size_t length = CUt::mUtf8SequenceLength(text, at);
        std::string one;
        if (length == 0 || !CUt::mUtf8ToWindows1252(text.substr(at, length), one))
            one = "?";
        bytes += one;
        // A malformed sequence has length 0; stepping over one byte, with one "?" written for it,
        // keeps the loop moving to the end of the text.
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

// The bytes of a fixed field: the text's first characters, zero-filled.
void PutField(std::string& record, int at, int width, std::string_view text)
{
    // Writes no padding of its own: the zero fill comes from the record having been created as
    // zeros. As many bytes are replaced as are put in, so the fields behind stay at their offsets.
    const std::string bytes = FieldBytes(text, width);
    record.replace(static_cast<std::size_t>(at), bytes.size(), bytes);
}

} // namespace

bool NPPLDeal::mReadFile(const std::filesystem::path& path, std::string& bytes)
{
    return NRegularFile::mRead(path, bytes, CPPLDeal::kMaxFileBytes) == NRegularFile::TRead::kRead;
}

// The bytes must be unsigned, or one of 128 and above would spread its sign over the result. The
// header 01 04 gives 1 + 4 * 256 = 1025.
int CPPLDeal::mReadU16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }

void CPPLDeal::mWriteU16(int value, unsigned char* bytes)
{
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// ---- Writing ----

std::string CPPLDeal::mPPLRecordBytes() const
{
    // Starts as 772 zeros, which later serve as the ends of short texts and as the unused call
    // bytes. Everything below overwrites in place and must not change the length.
    std::string record(kRecordSize, '\0');
    const auto put = [&record](int at, int value) { record[static_cast<std::size_t>(at)] = static_cast<char>(value & 0xFF); };
    auto* const raw = reinterpret_cast<unsigned char*>(record.data());

    PutField(record, kNameAt, kNameLength, m_Name);
    PutField(record, kDescriptionAt, kDescriptionField, m_Description);
    // Seat and suit count from 0: North's clubs go to offset 46, West's spades to 46 + 2 * 15 =
    // 76.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit)
            mWriteU16(m_Deal.mHand(seat).m_holdings[suit], raw + kHoldingsAt + 2 * (seat * 4 + suit));
    }
    put(kDealerAt, m_Dealer);
    put(kVulnerabilityAt, 2 * m_Vulnerable[EAST_WEST] + m_Vulnerable[NORTH_SOUTH]);
    put(kPartScoresAt, m_PartScore[NORTH_SOUTH]);
    put(kPartScoresAt + 1, m_PartScore[EAST_WEST]);

    // An auction too long for the record is left out whole (its calls and
    // its footnotes); the contract and the play are kept.
    const bool auction = mAuctionFitsPPL();
    // With no auction to store, this 0 also keeps the call bytes zero. The count byte then gets
    // 32, which the reader takes as "no auction" and not as a number of calls.
    const int calls = auction ? std::max(0, m_NumCalls) : 0;
    for (int i = 0; i < calls; ++i)
        put(kCallsAt + i, m_Calls[i]);
    put(kNumCallsAt, auction ? calls : kMaxStoredCalls);

    // Anything but a bid, such as 133 while the auction is being entered, is stored as 0. The
    // cards are then left out as well, because the reader refuses played cards without a contract.
    const bool contract = IsBid(m_Contract);
    put(kContractAt, contract ? m_Contract : 0);
    put(kDoublingAt, m_Doubling);
    // The reader ignores this byte when there is no contract, so 0 can stand for nobody although
    // it is also North's number.
    put(kDeclarerAt, m_Declarer >= NORTH && m_Declarer <= WEST ? m_Declarer : 0);

    // Three full tricks and two cards of the next give 3 * 4 + 2 = 14. The clamp keeps the index
    // into the play and the count within the 52 card bytes.
    const int played = contract ? std::clamp(m_Trick * 4 + m_CardInTrick, 0, 52) : 0;
    for (int i = 0; i < 52; ++i) {
        const TCard card = i < played ? m_Play(i / 4, i % 4) : TCard{};
        // The rank index runs from the ace downwards while the file counts from the deuce, hence
        // the 12 minus. The ace of spades becomes 3 * 13 + 12 - 0 = 51, the deuce of clubs 0.
        put(kCardsAt + i, i < played ? card.suit * 13 + 12 - CUt::mRankIndex(card.rank) : kNotPlayed);
    }
    put(kCardsPlayedAt, played);
    put(kLastCriticalAt, m_LastCriticalTrick);

    // Up to three footnotes, each on a call of the stored auction (a reader
    // refuses any other).
    int stored = 0;
    // A note that is passed over does not use up a slot. The stored ones must fill the slots from
    // the first without a gap, since the reader stops at the first 255.
    for (const CBiddingFootnote& note : m_Footnotes) {
        if (stored == 3 || !auction)
            break;
        if (note.m_BidNumber < 1 || note.m_BidNumber > calls)
            continue;
        // A note on the first call is stored as 2; the reader subtracts the 1 again.
        put(kFootnoteBidsAt + stored, note.m_BidNumber + 1);
        const std::string text = FieldBytes(note.m_Text, kFootnoteLength);
        const std::size_t at = kFootnoteTextsAt + static_cast<std::size_t>(kFootnoteField) * stored;
        record.replace(at, text.size(), text);
        // Leaves the byte right after the text as the 0 that ends it. A text of 3 characters has
        // its 0 at offset 3 and blanks from 4 to 18; one of 18 characters gets no blanks.
        for (std::size_t k = text.size() + 1; k < kFootnoteField; ++k)
            record[at + k] = ' ';
        ++stored;
    }
    for (int i = stored; i < 3; ++i) {
        put(kFootnoteBidsAt + i, kAbsent);
        const std::size_t at = kFootnoteTextsAt + static_cast<std::size_t>(kFootnoteField) * i;
        // Offset 0 stays 0, so an empty slot has the form of an empty text followed by blanks.
        for (std::size_t k = 1; k < kFootnoteField; ++k)
            record[at + k] = ' ';
    }
    PutField(record, kCommentaryAt, kCommentaryLength, m_Commentary);
    return record;
}

void CPPLDeal::mWritePPLRecord(std::ostream& out) const
{
    // The bytes go out unformatted, so the stream should be a binary one: a text stream on Windows
    // would expand every LF and shift the fields.
    const std::string record = mPPLRecordBytes();
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
}

// ---- Reading ----

int CPPLDeal::mReadPPLRecord(std::string_view bytes)
{
    // A longer view is accepted; the bytes past the first 772 are not looked at.
    if (bytes.size() < static_cast<std::size_t>(kRecordSize))
        return kBadRecord;
    // Reading signed turns bytes of 128 and above into negative numbers, which the "less than"
    // half of the range checks below catches.
    const auto byte = [bytes](int at) { return static_cast<int>(static_cast<std::int8_t>(bytes[static_cast<std::size_t>(at)])); };
    const auto* const raw = reinterpret_cast<const unsigned char*>(bytes.data());

    // Filled field by field and moved over this object in the last step, so every early return
    // leaves the object untouched.
    CPPLDeal record;
    record.m_Name = FieldText(bytes.substr(kNameAt, kNameLength));
    record.m_Description = FieldText(bytes.substr(kDescriptionAt, kDescriptionLength));
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        CHand hand;
        for (TSuit suit = CLUBS; suit <= SPADES; ++suit) {
            const int holding = mReadU16(raw + kHoldingsAt + 2 * (seat * 4 + suit));
            // Refuses bits above the ace's, which belong to no card.
            if (holding > WHOLE_SUIT)
                return kBadRecord;
            hand.m_holdings[suit] = holding;
            // The file holds no lengths, so they are counted from the bits: ace, king and deuce
            // are 0x1801, three bits set.
            hand.m_lengths[suit] = std::popcount(static_cast<unsigned>(holding));
        }
        record.m_Deal.mSetHand(seat, hand);
    }
    // Has to come before the play below, which takes its cards out of a copy of these hands.
    if (!record.m_Deal.mIsValid())
        return kBadRecord;

    record.m_Dealer = byte(kDealerAt);
    if (record.m_Dealer < NORTH || record.m_Dealer > WEST)
        return kBadRecord;
    const int vulnerability = byte(kVulnerabilityAt);
    if (vulnerability < 0 || vulnerability > 3)
        return kBadRecord;
    record.m_Vulnerable[NORTH_SOUTH] = (vulnerability & 1) != 0;
    // The values 2 and 3 both include East-West; bit 0 alone decides for North-South.
    record.m_Vulnerable[EAST_WEST] = vulnerability > 1;
    for (TPartnership side = NORTH_SOUTH; side <= EAST_WEST; ++side) {
        const int score = byte(kPartScoresAt + side);
        if (score < 0 || score > 90 || score % 10 != 0)
            return kBadRecord;
        record.m_PartScore[side] = score;
    }

    const int count = byte(kNumCallsAt);
    if (count < 0 || count > kMaxStoredCalls)
        return kBadRecord;
    // A count of 32 is read as an auction of no calls. It also makes the footnote loop below skip
    // its bytes, as there is no call a note could belong to.
    const bool auction = count < kMaxStoredCalls;
    record.m_NumCalls = auction ? count : 0;
    // The seat to call next: dealer West (3) after 5 calls gives 8 % 4 = 0, North. With a
    // contract, starting the play below sets the opening leader instead.
    record.m_NextToPlay = (record.m_NumCalls + record.m_Dealer) % 4;
    record.m_TrickWinner = NOBODY;
    for (int i = 0; i < record.m_NumCalls; ++i) {
        record.m_Calls[i] = byte(kCallsAt + i);
        // Tests the value of one call by itself, not whether it may follow the calls before it.
        // The contract is likewise read from its own byte and not worked out from the calls.
        if (!NPPLDeal::mIsCall(record.m_Calls[i]))
            return kBadRecord;
    }

    record.m_Contract = byte(kContractAt);
    const bool contract = record.m_Contract != 0;
    if (contract && !IsBid(record.m_Contract))
        return kBadRecord;
    record.m_Trump = contract ? BID_STRAIN(record.m_Contract) : 5;
    record.m_Doubling = byte(kDoublingAt);
    if (record.m_Doubling < 0 || record.m_Doubling > 2)
        return kBadRecord;
    if (contract) {
        record.m_Declarer = byte(kDeclarerAt);
        if (record.m_Declarer < NORTH || record.m_Declarer > WEST)
            return kBadRecord;
        // Needs the declarer set, as the opening leader is derived from it: with South as
        // declarer, West leads.
        NPPLDeal::mStartPlay(record);
    } else {
        record.m_Declarer = NOBODY;
    }

    const int played = byte(kCardsPlayedAt);
    if (played < 0 || played > 52 || (!contract && played != 0))
        return kBadRecord;
    // Playing removes cards from the hands, so it works on a copy and the record keeps the hands
    // as dealt.
    CDeal hands = record.m_Deal;
    for (int i = 0; i < played; ++i) {
        const int code = byte(kCardsAt + i);
        if (code < 0 || code > 51)
            return kBadRecord;
        // Code 27 is suit 2 and rank bit 1, the three of hearts. The file stores neither leaders
        // nor winners: playing the cards in order rebuilds them, together with the tricks won, and
        // rejects a card not held or a revoke.
        if (!NPPLDeal::mPlayCard(record, hands, TCard{code / 13, 1 << (code % 13)}))
            return kBadRecord;
    }

    record.m_LastCriticalTrick = byte(kLastCriticalAt);
    if (record.m_LastCriticalTrick < 0 || record.m_LastCriticalTrick > 13)
        return kBadRecord;
    for (int i = 0; auction && i < 3; ++i) {
        // Taken unsigned so that it can equal 255; the signed reading two steps on makes 128 to
        // 254 negative, and they are refused with the numbers out of range.
        const int stored = static_cast<unsigned char>(bytes[kFootnoteBidsAt + static_cast<std::size_t>(i)]);
        if (stored == kAbsent)
            break;
        const int bidNumber = static_cast<std::int8_t>(stored) - 1;
        if (bidNumber < 1 || bidNumber > record.m_NumCalls)
            return kBadRecord;
        // Passes the whole 19-byte slot; the 0 after the text ends the reading, so the padding
        // blanks do not get into the note.
        record.m_Footnotes.push_back(CBiddingFootnote{
            bidNumber, FieldText(bytes.substr(kFootnoteTextsAt + static_cast<std::size_t>(kFootnoteField) * i,
                                              kFootnoteField))});
    }
    record.m_Commentary = FieldText(bytes.substr(kCommentaryAt, kCommentaryLength));
    *this = std::move(record);
    return kDone;
}

int CPPLDeal::mCountPPLRecordsIn(std::string_view file)
{
    // Rounds down, so a record cut short is not counted: 2 + 772 + 400 bytes give 1. The value of
    // the header plays no part.
    return file.size() < kHeaderSize ? 0 : static_cast<int>((file.size() - kHeaderSize) / kRecordSize);
}

int CPPLDeal::mReadPPLFrom(std::string_view file, int index)
{
    // Comes before the header is read because an index in range proves that the header bytes
    // exist. A file too short for one record therefore gives 3 and not 2. Whole records stay
    // readable when the file ends in a cut one.
    if (index < 0 || index >= mCountPPLRecordsIn(file))
        return kNoSuchRecord;
    const int header = mReadU16(reinterpret_cast<const unsigned char*>(file.data()));
    if (header != kHeaderValue && header != 0)
        return kBadHeader;
    return mReadPPLRecord(file.substr(RecordAt(index), kRecordSize));
}

int CPPLDeal::mListPPLRecordsIn(std::string_view file, std::vector<std::string>& names,
                                std::vector<std::string>& descriptions)
{
    names.clear();
    descriptions.clear();
    // An empty file, not even the header written, holds no deal.
    if (file.empty())
        return kDone;
    // A file cut short still holds its whole records before the cut.
    const int count = mCountPPLRecordsIn(file);
    // Both lists run in file order, so entry i of either belongs to the record that mReadPPLFrom
    // reads for index i.
    for (int i = 0; i < count; ++i)
        names.push_back(FieldText(file.substr(RecordAt(i) + kNameAt, kNameLength)));
    for (int i = 0; i < count; ++i)
        descriptions.push_back(FieldText(file.substr(RecordAt(i) + kDescriptionAt, kDescriptionLength)));
    return WholeRecords(file) ? kDone : kBadRecord;
}

std::string CPPLDeal::mFileFaultText(std::string_view file)
{
    if (file.empty())
        return {};
    // The header is judged before the size, so a file of another kind is not reported as a
    // saved-deal file cut short.
    if (!KnownHeader(file))
        return "it is no saved-deal file (it does not begin as one)";
    const std::size_t cut = mCutPPLRecordBytes(file);
    if (cut == 0)
        return {};
    if (file.size() < kHeaderSize)
        return "it is cut short inside its header (" + std::to_string(file.size()) + " of its " +
               std::to_string(kHeaderSize) + " bytes)";
    // The cut record follows the whole ones: 1946 bytes hold two whole records and 400 bytes more,
    // so deal 3 is named.
    return "it is cut short: deal " + std::to_string(mCountPPLRecordsIn(file) + 1) + " is cut short (" +
           std::to_string(cut) + " of its " + std::to_string(kRecordSize) + " bytes)";
}

std::size_t CPPLDeal::mCutPPLRecordBytes(std::string_view file)
{
    if (file.empty())
        return 0;
    // Bytes of an unfinished header count as cut too; it also keeps the unsigned subtraction below
    // from wrapping.
    if (file.size() < kHeaderSize)
        return file.size();
    return (file.size() - kHeaderSize) % kRecordSize;
}

// ---- The file ----

bool CPPLDeal::mReadFileBytes(const std::filesystem::path& path, std::string& bytes)
{
    return NPPLDeal::mReadFile(path, bytes);
}

int CPPLDeal::mCountPPLRecords(const std::filesystem::path& path)
{
    std::string file;
    // An empty file gives 0, which callers can tell from the -1 of a file that could not be read.
    return NPPLDeal::mReadFile(path, file) ? mCountPPLRecordsIn(file) : -1;
}

int CPPLDeal::mReadPPL(const std::filesystem::path& path, int index)
{
    std::string file;
    if (!NPPLDeal::mReadFile(path, file))
        return kCannotOpen;
    return mReadPPLFrom(file, index);
}

int NPPLDeal::mListFile(const std::filesystem::path& path, std::vector<std::string>& names,
                        std::vector<std::string>& descriptions, TListIn listIn)
{
    // Cleared before the file is opened, so a failure cannot leave entries of an earlier listing
    // behind.
    names.clear();
    descriptions.clear();
    std::string file;
    if (!mReadFile(path, file))
        return CPPLDeal::kCannotOpen;
    return listIn(file, names, descriptions);
}

int CPPLDeal::mListPPLRecords(const std::filesystem::path& path, std::vector<std::string>& names,
                              std::vector<std::string>& descriptions)
{
    return NPPLDeal::mListFile(path, names, descriptions, &CPPLDeal::mListPPLRecordsIn);
}

int CPPLDeal::mAppendToPPL(const std::filesystem::path& path) const
{
    std::string file;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // A path that exists but cannot be read must end here. Going on with empty bytes would
        // replace its contents with a file of a single deal.
        if (!NPPLDeal::mReadFile(path, file))
            return kCannotWrite;
    } else if (error) {
        // The check itself failed, so it is unknown whether there is a file to keep; nothing is
        // written.
        return kCannotWrite;
    }
    if (file.empty()) {
        file.assign(kHeaderSize, '\0');
        mWriteU16(kHeaderValue, reinterpret_cast<unsigned char*>(file.data()));
    } else if (!KnownHeader(file)) {
        // Another kind of file is never added to, whatever its size.
        return kBadHeader;
    } else if (!WholeRecords(file)) {
        return kBadRecord;
    }
    // An existing header, 0 included, is kept as it is; the new record goes behind the last whole
    // one, so earlier indexes stay valid.
    file += mPPLRecordBytes();
    std::string why;
    return CAtomicFile::mReplace(path, file, why) ? kDone : kCannotWrite;
}

int CPPLDeal::mWritePPLAt(const std::filesystem::path& path, int index) const
{
    std::string file;
    if (!NPPLDeal::mReadFile(path, file))
        return kCannotOpen;
    if (!KnownHeader(file))
        return kBadHeader;
    // A file of 0 or 1 bytes passes the header test as cut short, holds no record and ends here
    // with 3. The size test below thus concerns files whose wanted record is whole but whose end
    // is cut.
    if (index < 0 || index >= mCountPPLRecordsIn(file))
        return kNoSuchRecord;
    if (!WholeRecords(file))
        return kBadRecord;
    // Old and new record have the same length, so the records behind it do not move.
    file.replace(RecordAt(index), kRecordSize, mPPLRecordBytes());
    std::string why;
    return CAtomicFile::mReplace(path, file, why) ? kDone : kCannotWrite;
}
