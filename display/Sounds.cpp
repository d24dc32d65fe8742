/*
 * Turns calls, cards and random draws into wave file names and hands the resolved path to the
 * interface's back-end. The static functions only build names; the play methods pass them to
 * mPlay, which drops the request until mAttach has supplied the settings that hold the program
 * folder. Hints and approvals choose among three files through m_next, which a caller can replace
 * to make the choice predictable.
 */
#include "display/Sounds.h"

#include "model/Call.h"
#include "platform/Path.h"
#include "platform/ui/Backend.h"
#include "settings/DisplayState.h"
#include "settings/GuiSettings.h"

#include <bit>
#include <chrono>
#include <random>
#include <stdexcept>

namespace {

// Indexed by strain, clubs to notrump; the first four entries also end the card names.
constexpr const char* kStrainFiles[5] = {"C.wav", "D.wav", "H.wav", "S.wav", "NT.wav"};
constexpr const char* kRankTexts[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
constexpr int kHighestLevel = 7;
// Saved-deal modes in which a deal's hands, bidding or play are entered.
constexpr int kEnteringHands = 2;
constexpr int kEnteringBiddingOrPlay = 3;

} // namespace

std::string CSounds::mCallFile(TCall call)
{
    switch (call) {
    case PASS: return "Bids/pass.wav";
    case DOUBLE: return "Bids/double.wav";
    case REDOUBLE: return "Bids/redouble.wav";
    default: break;
    }
    const int level = BID_LEVEL(call);
    const TStrain strain = BID_STRAIN(call);
    // Level and strain are both worked out before this test, so an exception from BID_STRAIN comes
    // ahead of this one.
    if (level > kHighestLevel)
        throw std::out_of_range("BID_LEVEL");
    return "Bids/" + std::to_string(level) + "-" + kStrainFiles[strain];
}

std::string CSounds::mCardFile(int suit, int rankBit)
{
    if (suit < CLUBS || suit > SPADES || rankBit <= 0 || rankBit > 4096 || !std::has_single_bit(static_cast<unsigned>(rankBit)))
        throw std::out_of_range("CSounds::mCardFile()");
    // The bit's position is the index into kRankTexts: 256 is bit 8, "T", and with suit 1 the name
    // is "Cards/T-of-D.wav".
    return std::string("Cards/") + kRankTexts[std::countr_zero(static_cast<unsigned>(rankBit))] + "-of-" +
           kStrainFiles[suit];
}

std::string CSounds::mHintFile(int n)
{
    return "hints/hint-" + std::to_string(n) + ".wav";
}

std::string CSounds::mApprovalFile(int n)
{
    return "Approvals/congr-" + std::to_string(n) + ".wav";
}

CSounds::CSounds()
{
    auto seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    m_next = [generator = std::minstd_rand(seed)]() mutable { return static_cast<unsigned>(generator()); };
}

CSounds::~CSounds() = default;

void CSounds::mAttach(const CGuiSettings* gui, const CDisplayState* document)
{
    m_gui = gui;
    m_document = document;
}

void CSounds::mSetGenerator(std::function<unsigned()> next)
{
    m_next = std::move(next);
}

int CSounds::mDraw() const
{
    // The remainder 0 to 2 becomes file 1 to 3: a draw of 7 gives 1 + 7 % 3 = 2.
    return 1 + static_cast<int>(m_next() % 3);
}

void CSounds::mPlay(const std::string& file) const
{
    if (m_gui == nullptr || !CUi::mHasBackend())
        return;
    // Silence when the file or the sound device is missing.
    CUi::mBackend().mPlaySound(CPath::mResolve(m_gui->m_programDirectory, "Sounds/" + file).string());
}

void CSounds::mPlayCallSound(TCall call) const
{
    mPlay(mCallFile(call));
}

void CSounds::mPlayCardSound(int suit, int rankBit) const
{
    mPlay(mCardFile(suit, rankBit));
}

void CSounds::mPlayHintSound() const
{
    mPlay(mHintFile(mDraw()));
}

void CSounds::mPlayApprovalSound() const
{
    if (m_gui == nullptr || !m_gui->m_SoundGreetings || m_gui->m_dealFileMode == kEnteringHands ||
        m_gui->m_dealFileMode == kEnteringBiddingOrPlay)
        return;
    // With no document attached these two conditions are skipped and the approval can still play.
    if (m_document != nullptr && (m_document->mIsDuplicateReplay() || m_document->mIsMatchSouthComputer()))
        return;
    mPlay(mApprovalFile(mDraw()));
}
