// The names of the players at an online table: the pairs of names a reader
// cannot tell apart, the honest names that must be welcome, and the names
// refused on their own.

#include "deals/OnlineNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct TNamePair {
    const char* m_what;
    std::string m_atTable;
    std::string m_newcomer;
};

// The newcomer's name looks like the name at the table.
const std::vector<TNamePair> kLookAlikes = {
    {"case alone", "Hal", "hAL"},
    {"Cyrillic capital shha", "Hal", "\u04BAal"},
    {"a capital i for the small l", "Hal", "HaI"},
    {"mathematical bold letters", "Hal", "\U0001D407\U0001D41A\U0001D425"},
    {"the Kelvin sign", "Kim", "\u212Aim"},
    {"Cyrillic capitals beside small letters", "\u0412\u043E\u0432\u0430", "\u0412\u041E\u0412\u0410"},
    {"accents typed in another order", "Nghi\u1EC7m", "Nghie\u0302\u0323m"},
    {"an accent typed apart", "\u00C4nn", "A\u0308nn"},
    {"Greek capital lunate sigma", "Cat", "\u03F9at"},
    {"Roman numeral one", "Ivan", "\u2160van"},
    {"Cyrillic capital en and small a", "Hal", "\u041D\u0430l"},
    {"Greek capitals eta and alpha", "Hal", "\u0397\u0391L"},
    {"a full-width letter", "Hal", "\uFF28al"},
    {"digits drawn as letters", "Bill", "Bi11"},
    {"r and n drawn as m", "Kim", "Kirn"},
    {"a zero-width joiner left out", "Hal", "H\u200Dal"},
    {"a zero-width space left out", "Hal", "Hal\u200B"},
    {"a soft hyphen left out", "Hal", "Ha\u00ADl"},
    {"a variation selector left out", "Hal", "Hal\uFE0F"},
    {"a Hangul filler left out", "Hal", "Hal\u3164"},
    {"a tag left out", "Hal", "Hal\U000E0041"},
    {"a non-joiner left out", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", "\u0639\u0644\u06CC\u0631\u0636\u0627"},
    {"an ideographic space and a run of blanks", "Ann Lee", "Ann\u3000 Lee"},
};

// Honest names: each is welcome, and none looks like another.
const std::vector<std::string> kHonestNames = {
    "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", // Persian, with the zero-width non-joiner it needs
    "\u0DC1\u0DCA\u200D\u0DBB\u0DD3",             // Sinhala, with a zero-width joiner
    "Hal",
    "Ann",
    "Anna",
    "\u00C4nn",
    "Jos\u00E9",
    "Jose",
    "Zo\u00EB",
    "Nguy\u1EC5n",
    "\u0141ukasz",
    "S\u00F8ren",
    "\u00D3lafur",
    "O'Brien",
    "Jean-Luc",
    "Ann Lee",
    "\u0412\u043E\u0432\u0430",
    "\u03A0\u03B1\u03CD\u03BB\u03BF\u03C2",
    "\u674E\u5A1C",
    "\u30B5\u30AF\u30E9",
    "\u05D3\u05B8\u05BC\u05D5\u05B4\u05D3",
    "\u0926\u0947\u0935",
    "Kim",
    "Cat",
    "Ivan",
};

const std::string kControl = "The name holds a control character (a tab, a line break, a direction mark); please "
                             "choose another name.";
const std::string kAlone = "A name of blanks alone cannot be seen; please choose another name.";
const std::string kAround = "A name cannot begin or end with a blank; please choose another name.";

struct TRefusalCase {
    const char* m_what;
    std::string m_name;
    const std::string& m_refusal;
};

const std::vector<TRefusalCase> kRefusals = {
    {"a tab", "Hal\tX", kControl},
    {"a line feed", "Hal\nAnn", kControl},
    {"a paragraph separator", "Hal\u2029Ann", kControl},
    {"an override that draws \"Ann\"", "\u202EnnA", kControl},
    {"a direction isolate", "Hal\u2066", kControl},
    {"a right-to-left mark", "Hal\u200F", kControl},
    {"a noncharacter", "Hal\uFFFF", kControl},
    {"a byte that begins no character", "Ha\xFFl", kControl},
    {"nothing", "", kAlone},
    {"blanks", "   ", kAlone},
    {"a zero-width space alone", "\u200B", kAlone},
    {"Hangul fillers and a blank", "\u3164 \u3164", kAlone},
    {"a blank before", " Hal", kAround},
    {"a no-break space after", "Hal\u00A0", kAround},
    {"a Braille blank after", "Hal\u2800", kAround},
    {"a blank behind a zero-width space", "\u200B Hal", kAround},
};

} // namespace

TEST(OnlineNames, ANameThatLooksLikeAPlayersIsRefused)
{
    for (const TNamePair& pair : kLookAlikes) {
        const auto forms = NOnlineNames::mComparisonForms(pair.m_newcomer);
        const std::string shown = forms.m_asTyped + " / " + forms.m_folded;
        EXPECT_TRUE(NOnlineNames::mRefusal(pair.m_newcomer).empty()) << pair.m_what;
        EXPECT_TRUE(NOnlineNames::mLookAlike(pair.m_newcomer, pair.m_atTable)) << pair.m_what << ": " << shown;
        EXPECT_TRUE(NOnlineNames::mLookAlike(pair.m_atTable, pair.m_newcomer)) << pair.m_what;
        // A name written right to left stands apart in the sentence.
        EXPECT_EQ(NOnlineNames::mHelloRefusal(pair.m_newcomer, {"Tolvane16", pair.m_atTable}, {}),
                  "A player named " + NOnlineNames::mIsolated(pair.m_atTable) + " is already at the table.")
            << pair.m_what;
    }
}

TEST(OnlineNames, HonestNamesAreWelcomeAndEachLooksOnlyLikeItself)
{
    for (std::size_t i = 0; i < kHonestNames.size(); ++i) {
        const std::string& name = kHonestNames[i];
        EXPECT_EQ(NOnlineNames::mRefusal(name), "") << name;
        EXPECT_EQ(NOnlineNames::mTrimmed(name), name);
        std::vector<std::string> others = kHonestNames;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(NOnlineNames::mHelloRefusal(name, others, {"Tolvane16"}), "") << name;
        EXPECT_NE(NOnlineNames::mHelloRefusal(name, {name}, {}), "") << name;
    }
}

TEST(OnlineNames, ANameThatHidesWhatItIsIsRefusedOnItsOwn)
{
    for (const TRefusalCase& c : kRefusals) {
        EXPECT_EQ(NOnlineNames::mRefusal(c.m_name), c.m_refusal) << c.m_what;
        EXPECT_EQ(NOnlineNames::mHelloRefusal(c.m_name, {}, {}), c.m_refusal) << c.m_what;
    }
}

// A name in a sentence: one with a letter or digit written right to left
// stands apart between FSI and PDI, any other as it is; a line that holds
// such a name begins with the mark of its own direction, the first letter
// outside the isolates deciding; other lines stay as they are.
TEST(OnlineNames, ANameWrittenRightToLeftStandsApartAndItsLineKeepsItsDirection)
{
    const std::string fsi = "\u2068";
    const std::string pdi = "\u2069";
    const std::string ltr = "\u200E";
    const std::string rtl = "\u200F";
    const std::string persian = "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627";
    for (const char* name : {"Hal", "\u00C4nn", "Bob 2", "\u4E8C\u90CE", "", "\u200B"})
        EXPECT_EQ(NOnlineNames::mIsolated(name), name);
    EXPECT_EQ(NOnlineNames::mIsolated(persian), fsi + persian + pdi);
    EXPECT_EQ(NOnlineNames::mIsolated("\u05D3\u05E0\u05D4"), fsi + "\u05D3\u05E0\u05D4" + pdi); // Hebrew
    EXPECT_EQ(NOnlineNames::mIsolated("Ali \u0661\u0662"), fsi + "Ali \u0661\u0662" + pdi);     // Arabic digits

    const std::string apart = fsi + persian + pdi;
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Hal has joined the table.", "Hal has joined the table."},
        {persian + " wrote this", persian + " wrote this"},
        {apart + " has joined the table.", ltr + apart + " has joined the table."},
        {apart + ": \u0633\u0644\u0627\u0645", rtl + apart + ": \u0633\u0644\u0627\u0645"},
        {apart + ": 42", ltr + apart + ": 42"},
        {fsi + "\u2067" + persian + pdi + pdi + " left", ltr + fsi + "\u2067" + persian + pdi + pdi + " left"},
        {apart + " has requested an undo.\nDo you approve?", ltr + apart + " has requested an undo.\nDo you approve?"},
        {"Note\n" + apart + " left.\n", "Note\n" + ltr + apart + " left.\n"},
        {"", ""},
    };
    for (const auto& [text, drawn] : lines)
        EXPECT_EQ(NOnlineNames::mWithDirectionMarks(text), drawn) << text;
}

// The table's reasons for turning a name away are told apart from its
// other refusals, whatever name they hold.
TEST(OnlineNames, ARefusalOfTheNameIsKnownForOne)
{
    for (const std::string& reason :
         {NOnlineNames::mHelloRefusal("Hal", {"HaI"}, {}), NOnlineNames::mHelloRefusal("Empty", {}, {"Empty"}),
          NOnlineNames::mHelloRefusal("\u0639\u0644\u06CC", {"\u0639\u0644\u06CC"}, {}),
          NOnlineNames::mHelloRefusal(" Hal", {}, {}), NOnlineNames::mHelloRefusal("Ha\tl", {}, {}),
          NOnlineNames::mHelloRefusal("   ", {}, {})}) {
        EXPECT_FALSE(reason.empty());
        EXPECT_TRUE(NOnlineNames::mIsNameRefusal(reason)) << reason;
    }
    for (const char* reason : {"The table is full.", "The table is busy; try again.", "", "A player named",
                               "The table at 127.0.0.1 port 2302 refused you: The table is full."})
        EXPECT_FALSE(NOnlineNames::mIsNameRefusal(reason)) << reason;
}
