#include "settings/GuiSettings.h"

#include "settings/SettingsWriter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kSection = "TolvaneGuiData";

// Table states that decide what the table shows.
constexpr int kStartOfCardplay = 6;
// The phases are also compared by order: a test for at least kStartOfCardplay takes in every later
// phase, so new values must keep the sequence.
constexpr int kDuringCardplay = 7;
constexpr int kEndOfCardplay = 8;
constexpr int kEndOfDeal = 11;

// Indexed by seat, so the order must stay North, East, South, West. The brackets are part of the
// stored names; changing a name loses the picture saved under it.
constexpr const char* kPictureNames[4] = {"m_ProfPictIndex[NORTH]", "m_ProfPictIndex[EAST]",
                                          "m_ProfPictIndex[SOUTH]", "m_ProfPictIndex[WEST]"};

// Before the document attaches itself: no table, no game, nothing running.
class CNoDocument final : public CDisplayState {
public:
    int mPhase() const override { return 0; }
    bool mHasTable() const override { return false; }
    bool mIsHuman(TPlayer) const override { return false; }
    TPlayer mDeclarer() const override { return NOBODY; }
    bool mIsTrickPauseRunning() const override { return false; }
    bool mIsPplGame() const override { return false; }
    bool mIsMatchGame() const override { return false; }
    bool mIsConventionPractice() const override { return false; }
    bool mIsMatchSouthComputer() const override { return false; }
    bool mIsDuplicateReplay() const override { return false; }
    bool mHasMatch() const override { return false; }
    bool mIsOnlineConnected() const override { return false; }
    TPlayer mOnlineSeat() const override { return NOBODY; }
    bool mOnlineUserPlaysDeclarer() const override { return false; }
};

// One shared object without state is enough. m_state points to it instead of being null, so the
// methods below can ask their questions without a test.
const CNoDocument kNoDocument;

// Keeps NOBODY out of the seat arithmetic and the questions asked by seat.
bool mIsSeat(TPlayer seat) { return seat >= NORTH && seat <= WEST; }

} // namespace

int CGuiSettings::mScaleForScreenWidth(int screenWidth)
{
    // The widest limit is tested first and the first match wins: a width of 1024 fails the first
    // two tests and gets scale 2.
    if (screenWidth >= 1600)
        return 4;
    if (screenWidth >= 1025)
        return 3;
    if (screenWidth >= 801)
        return 2;
    return 1;
}

CGuiSettings::CGuiSettings(CSettingsStore& store, const TScreenMetrics& screen,
                           std::filesystem::path programDirectory)
    : m_programDirectory(std::move(programDirectory)),
      m_screenWidth(screen.m_width),
      m_screenHeight(screen.m_height),
      m_workAreaWidth(screen.m_workAreaWidth),
      m_workAreaHeight(screen.m_workAreaHeight),
      m_store(store),
      m_state(&kNoDocument)
{
    // Must come after the screen and work-area members are set, since the default window size and
    // scale are computed from them.
    mLoadFromRegistry();
}

CGuiSettings::~CGuiSettings()
{
    mSaveOnExit();
}

void CGuiSettings::mSaveOnExit()
{
    mSaveSettingsOnExit(m_store, kSection, "error_Saving_data", "display settings", m_SaveOptionsOnExit,
                        [this](std::string& why) {
                            bool saved = mSaveToRegistry();
                            why = m_saveError;
                            return saved;
                        });
}

void CGuiSettings::mAttach(const CDisplayState* state, CDisplayActions* actions)
{
    m_state = state ? state : &kNoDocument;
    m_actions = actions;
}

void CGuiSettings::mLoadFromRegistry()
{
    using namespace NSettingRanges;
    CStoredValues values(m_store, kSection, m_resets);
    auto number = [&values](const char* name, TSettingRange range, int defaultValue) {
        return values.mNumber(name, range, defaultValue);
    };
    auto flag = [&values](const char* name, bool defaultValue) { return values.mFlag(name, defaultValue); };

    // The default size is the work area, held to 1600 by 1200: a work area of 1920 by 1040 gives a
    // window of 1600 by 1040.
    m_WinSize_cx = number("m_WinSize_cx", kScreenSize, std::min(m_workAreaWidth, 1600));
    m_WinSize_cy = number("m_WinSize_cy", kScreenSize, std::min(m_workAreaHeight, 1200));
    m_WinPos_x = number("m_WinPos_x", kScreenPosition, 0);
    m_WinPos_y = number("m_WinPos_y", kScreenPosition, 0);
    m_WinStatus = number("m_WinStatus", kShowState, 3);
    if (m_WinStatus == 2) // minimised: start shown
        m_WinStatus = 3;
    // A 0 means that no scale is stored yet. It has to be resolved before m_CardScale is read,
    // which takes it as its default: a screen 1920 pixels wide gives 4 for both. A save then
    // stores the resolved scale, so later loads no longer derive it from the screen.
    m_GeneralScale = number("m_GeneralScale", kGeneralScale, 0);
    if (m_GeneralScale == 0)
        m_GeneralScale = mScaleForScreenWidth(m_screenWidth);
    m_ToolbarShowing = flag("m_ToolbarShowing", true);
    m_StatusBarShowing = flag("m_StatusBarShowing", true);
    m_CardScale = number("m_CardScale", kCardScale, m_GeneralScale);
    m_CardFaces = number("m_CardFaces", kCardFaces, 1);
    // With blue in the highest of the three bytes, 0x7F7FFF is full red with half green and blue,
    // a light red.
    m_CardBackColor = number("m_CardBackColor", kColour, 0x7F7FFF);
    // The layout of the table writes the spacings and the column's width
    // anew for the window it is in.
    m_CardVerSpacing = number("m_CardVerSpacing", kScreenSize, 0);
    m_CardHorSpacing = number("m_CardHorSpacing", kScreenSize, 0);
    m_CardVerOverlap = number("m_CardVerOverlap", kScreenSize, 0);
    m_CardHorSuitGap = number("m_CardHorSuitGap", kScreenSize, 0);
    // In the same byte order 0x8000 is a dark green, and the highlight's 0x7FFFFF is full red and
    // green with half blue, a light yellow.
    m_TableColor = number("m_TableColor", kColour, 0x8000);
    m_TableTextColor = number("m_TableTextColor", kColour, 0);
    m_HighlightColor = number("m_HighlightColor", kColour, 0x7FFFFF);
    // The rotation is not stored, so every load turns the table back to its normal position.
    m_rotation = 0;
    m_TableTextColWidth = number("m_TableTextColWidth", kScreenSize, 100);
    m_PauseAfterTrick = flag("m_PauseAfterTrick", true);
    m_HintDisplay = number("m_HintDisplay", kHintDisplay, 0);
    m_PplDisplayAuction = flag("m_PplDisplayAuction", false);
    m_PplDisplayPlay = flag("m_PplDisplayPlay", false);
    m_PplDisplayAllHands = flag("m_PplDisplayAllHands", false);
    m_SoundGreetings = flag("m_SoundGreetings", true);
    m_SoundBidsAndPlays = flag("m_SoundBidsAndPlays", false);
    m_SoundHints = flag("m_SoundHints", true);
    m_DRInvisible = flag("m_DRInvisible", false);
    m_DRImmediate = flag("m_DRImmediate", false);
    m_Delay = number("m_Delay", kDelay, 0);
    m_AAutoPlayQuick = flag("m_AAutoPlayQuick", false);
    m_ABidForContract = flag("m_ABidForContract", false);
    m_ADoNotRotateHands = flag("m_ADoNotRotateHands", false);
    m_AAutoPlaySingletons = flag("m_AAutoPlaySingletons", true);
    m_ADoNotDisplayArrow = flag("m_ADoNotDisplayArrow", false);
    m_SaveOptionsOnExit = flag("m_SaveOptionsOnExit", true);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_ProfPictIndex[seat] = number(kPictureNames[seat], kPictureIndex, 0);
    m_tm_matchDisableAlert = flag("m_tm_matchDisableAlert", false);
    values.mWriteBack();

    m_storedProgramDirectory =
        m_store.mGetString("Settings", "Program Directory", "C:\\Program Files\\Kelvary\\Mirelle\\DRAV\\");
    // The test for an empty string must come first, because back() on an empty string is
    // undefined.
    if (m_storedProgramDirectory.empty() || m_storedProgramDirectory.back() != '\\')
        m_storedProgramDirectory += '\\';
}

bool CGuiSettings::mSaveToRegistry()
{
    // The names must match those in mLoadFromRegistry exactly, or a saved value is not found again
    // and its default returns. The rotation and the stored program directory are not written.
    CSettingsWriter writer(m_store, kSection);
    auto write = [&writer](const char* name, int value) { writer.mInt(name, value); };
    auto writeFlag = [&writer](const char* name, bool value) { writer.mFlag(name, value); };

    write("m_WinSize_cx", m_WinSize_cx);
    write("m_WinSize_cy", m_WinSize_cy);
    write("m_WinPos_x", m_WinPos_x);
    write("m_WinPos_y", m_WinPos_y);
    write("m_WinStatus", m_WinStatus);
    write("m_GeneralScale", m_GeneralScale);
    writeFlag("m_ToolbarShowing", m_ToolbarShowing);
    writeFlag("m_StatusBarShowing", m_StatusBarShowing);
    write("m_CardScale", m_CardScale);
    write("m_CardFaces", m_CardFaces);
    write("m_CardBackColor", m_CardBackColor);
    write("m_CardVerSpacing", m_CardVerSpacing);
    write("m_CardHorSpacing", m_CardHorSpacing);
    write("m_CardVerOverlap", m_CardVerOverlap);
    write("m_CardHorSuitGap", m_CardHorSuitGap);
    write("m_TableColor", m_TableColor);
    write("m_TableTextColor", m_TableTextColor);
    write("m_HighlightColor", m_HighlightColor);
    writeFlag("m_PauseAfterTrick", m_PauseAfterTrick);
    write("m_TableTextColWidth", m_TableTextColWidth);
    write("m_HintDisplay", m_HintDisplay);
    writeFlag("m_PplDisplayAuction", m_PplDisplayAuction);
    writeFlag("m_PplDisplayPlay", m_PplDisplayPlay);
    writeFlag("m_PplDisplayAllHands", m_PplDisplayAllHands);
    writeFlag("m_SoundGreetings", m_SoundGreetings);
    writeFlag("m_SoundBidsAndPlays", m_SoundBidsAndPlays);
    writeFlag("m_SoundHints", m_SoundHints);
    writeFlag("m_DRInvisible", m_DRInvisible);
    writeFlag("m_DRImmediate", m_DRImmediate);
    write("m_Delay", m_Delay);
    writeFlag("m_AAutoPlayQuick", m_AAutoPlayQuick);
    writeFlag("m_ABidForContract", m_ABidForContract);
    writeFlag("m_ADoNotRotateHands", m_ADoNotRotateHands);
    writeFlag("m_AAutoPlaySingletons", m_AAutoPlaySingletons);
    writeFlag("m_tm_matchDisableAlert", m_tm_matchDisableAlert);
    write("m_CardBackColor", m_CardBackColor);
    writeFlag("m_SaveOptionsOnExit", m_SaveOptionsOnExit);
    writeFlag("m_ADoNotDisplayArrow", m_ADoNotDisplayArrow);
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        write(kPictureNames[seat], m_ProfPictIndex[seat]);
    // The result of the whole save is decided here, and m_saveError receives the reason for the
    // exit routine to report.
    return writer.mCommit(m_saveError);
}

std::vector<TSettingReset> CGuiSettings::mTakeResets()
{
    // Hands over the notes and leaves an empty list, so each reset is reported once.
    return std::exchange(m_resets, {});
}

void CGuiSettings::mSetDefaults()
{
    // Only memory changes; the store follows at the next save. Window placement, scales, card
    // spacing and the text column's width keep their values, and m_handShown stays as it was until
    // mUpdateHandVisibility runs.
    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        m_repaintHand[seat] = false;
        m_showHand[seat] = false;
        m_ProfPictIndex[seat] = 0;
    }
    m_repaintAll = m_repaintArea1 = m_repaintArea2 = false;
    m_changeBidMode = m_changePlayMode = m_showAllHands = m_showHandsPosted = false;
    m_swappedSeat = NOBODY;
    m_seatSwapped = false;
    m_dealFileMode = 0;
    m_pplDealIndex = -1;
    m_pplFilePath.clear();
    m_pplFrameWindow = nullptr;
    m_rotation = 0;
    m_announceConvention = m_bidToCompletion = m_bidAsSequences = false;
    m_ToolbarShowing = m_StatusBarShowing = true;
    m_CardFaces = 1;
    // The card faces have just changed, so bitmaps made for another set must not stay in use.
    // Before mAttach there is nobody to ask.
    if (m_actions)
        m_actions->mFreeCardBitmaps();
    m_TableColor = 0x8000;
    m_TableTextColor = 0;
    m_HighlightColor = 0x7FFFFF;
    m_CardBackColor = 0x7F7FFF;
    m_PauseAfterTrick = true;
    m_HintDisplay = 0;
    m_PplDisplayAuction = m_PplDisplayPlay = m_PplDisplayAllHands = false;
    m_SoundGreetings = true;
    m_SoundBidsAndPlays = false;
    m_SoundHints = true;
    m_DRInvisible = m_DRImmediate = false;
    m_Delay = 0;
    m_AAutoPlayQuick = m_ABidForContract = m_ADoNotRotateHands = false;
    m_AAutoPlaySingletons = true;
    m_ADoNotDisplayArrow = false;
    m_analysisDisabled = false;
    m_SaveOptionsOnExit = true;
    m_tm_matchDisableAlert = false;
}

void CGuiSettings::mOnNewDeal()
{
    const CDisplayState& state = *m_state;
    // An online connection keeps its rotation from deal to deal; every other game starts each deal
    // unrotated.
    if (!state.mIsOnlineConnected())
        m_rotation = 0;
    mUpdateHandVisibility();
    m_changeBidMode = m_changePlayMode = m_showAllHands = m_showHandsPosted = m_autoplayPauses = false;
    m_claimOffered = false;

    // The seats are given back while m_seatSwapped and m_swappedSeat still describe the old deal;
    // clearing them first would skip this call.
    if (m_seatSwapped && m_actions)
        m_actions->mGiveBackSeats();
    m_seatSwapped = false;
    m_swappedSeat = NOBODY;
    m_autoCallsLeft = 0;

    if (m_actions) {
        if (state.mIsMatchGame() && state.mHasMatch())
            m_actions->mTakeMatchDealText();
        m_actions->mCloseDealPopups();
    }
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        m_showHand[seat] = false;
    // The new layout is asked for last, when the flags are cleared and the suit order is back to
    // its default.
    if (m_actions) {
        m_actions->mSetDefaultSuitOrder();
        m_actions->mRelayoutView();
    }
}

bool CGuiSettings::mAllHandsShownAnyway() const
{
    const CDisplayState& state = *m_state;
    const int phase = state.mPhase();
    // At the end of the cardplay the hands open only when the pause after the last trick is over;
    // phase 11 opens them at once. m_PplDisplayAllHands counts only in mode 4 and outside a game
    // for which mIsPplGame is true. Hands asked for one by one in m_showHand are not considered
    // here.
    return (phase == kEndOfCardplay && !state.mIsTrickPauseRunning()) || phase == kEndOfDeal ||
           (m_dealFileMode == 4 && m_PplDisplayAllHands && !state.mIsPplGame()) ||
           (state.mIsMatchGame() && state.mIsMatchSouthComputer()) || m_dealFileMode == 2 || m_dealFileMode == 3 ||
           m_dealFileMode == 7 || state.mIsDuplicateReplay() || m_showAllHands;
}

void CGuiSettings::mUpdateHandVisibility()
{
    const CDisplayState& state = *m_state;
    const int phase = state.mPhase();
    const bool table = state.mHasTable();
    const TPlayer declarer = table ? state.mDeclarer() : NOBODY;
    // Dummy sits opposite declarer: with West (3) as declarer, (3 + 2) % 4 gives 1, East. Without
    // a declarer there is no dummy.
    const TPlayer dummy = mIsSeat(declarer) ? (declarer + 2) % 4 : NOBODY;
    // The tests run in this order so that mIsHuman is asked only when a table exists and the seat
    // is a real one.
    auto human = [&](TPlayer seat) { return table && mIsSeat(seat) && state.mIsHuman(seat); };

    const bool allShown = mAllHandsShownAnyway();

    // The number of people decides how much may be seen on a screen they share.
    int humans = 0;
    for (TPlayer seat = NORTH; seat <= WEST; ++seat)
        humans += human(seat) ? 1 : 0;

    // At an online table the user holds one seat, whichever table plays
    // dummy's cards (the table counts dummy and declarer as people alike):
    // the table shows the user's own hand, and dummy's to everyone from the
    // opening lead on (below), but never declarer's hand to dummy, unless
    // declarer is the host's computer and dummy plays its cards too: then
    // from the opening lead on, as the hand dummy plays.
    const TPlayer own = state.mOnlineSeat();
    // The phase is tested for equality, so declarer's hand is not added through this at the start
    // of the cardplay.
    const bool ownDeclarer = mIsSeat(own) && mIsSeat(declarer) && phase == kDuringCardplay &&
                             state.mOnlineUserPlaysDeclarer();

    for (TPlayer seat = NORTH; seat <= WEST; ++seat) {
        // The first rule that fits decides. Two people see only declarer's hand, and only if they
        // are partners and the cardplay has started; three or more see none by default. A single
        // person sees their own hand, and declarer's too when they are dummy: South as dummy to a
        // computer North sees both South and North.
        bool shown;
        if (allShown || m_showHand[seat])
            shown = true;
        else if (mIsSeat(own))
            shown = table && (seat == own || (seat == declarer && ownDeclarer));
        else if (humans == 2)
            shown = table && human(seat) && human((seat + 2) % 4) && phase >= kStartOfCardplay && seat == declarer;
        else if (humans > 2)
            shown = false;
        else
            shown = table && (human(seat) || (human(dummy) && seat == declarer));

        // True only when the hand was not opened by a general rule or by the user and no online
        // seat applies, so the two exceptions below never take away a hand somebody asked for.
        const bool untouched = !allShown && !m_showHand[seat] && !mIsSeat(own);
        // Before the opening lead a person who is dummy to a computer declarer sees one of the two
        // hands. With South as dummy, rotation 2 hides South and leaves North.
        if (m_rotation == 2 && table && phase == kStartOfCardplay && human(seat) && !human(declarer) &&
            human(dummy) && seat == dummy && untouched)
            shown = false;
        // The counterpart for rotation 0: North, the declarer, is hidden and South stays.
        // Convention practice is exempt and shows both.
        if (table && phase == kStartOfCardplay && human(dummy) && !human(declarer) && seat == declarer &&
            m_rotation == 0 && !state.mIsConventionPractice() && untouched)
            shown = false;
        m_handShown[seat] = shown;
    }
    // Dummy lies open to everyone during the cardplay. This comes after the loop so that it
    // overrides whatever the rules above decided for that seat.
    if (phase == kDuringCardplay && mIsSeat(dummy))
        m_handShown[dummy] = true;
}
