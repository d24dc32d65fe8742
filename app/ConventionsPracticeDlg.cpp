/*
 * Runs a practice generation from the chosen deal types to a shuffled set of deals in the
 * document. OnOK posts OnGenerate, which loads and checks the database and builds the run; timer
 * ticks then call mRunSlice until mFinishGeneration collects the deals. Three states change at
 * different moments: m_idle says what the next press of the button does, m_generating whether
 * slices may go on, and m_run whether there is a result still to collect. The run borrows from the
 * database, so m_run is reset before m_database wherever both go.
 */
#include "app/ConventionsPracticeDlg.h"

#include "app/GeneratorSlices.h"
#include "app/TolvaneDoc.h"
#include "platform/StringTable.h"
#include "deals/DealGeneratorFields.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Ids.h"
#include "platform/ui/MessageBox.h"
#include "practice/DataFileError.h"
#include "practice/DealGenerator.h"
#include "practice/PracticeDatabase.h"
#include "settings/NextRandom.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

namespace {

constexpr int kSelectOneId = 2570;   // "You must select at least one convention to practice!"
constexpr int kGenerateTextId = 7061; // "Generate"
constexpr int kStopTextId = 7063;     // "Stop"
constexpr const char* kNoDatabase = "Could not locate the Convention Practice Database file.";
constexpr const char* kDatabaseFile = "ConvPracticeNewDBDemo.in";
constexpr int kFirstDealTypeNameId = 4800; // + deal type: "Jacoby Transfer Bid" ...

// Both the loading and the message about unmeetable patterns take the path from here, so the file
// named to the user is the one that was read.
std::filesystem::path DatabasePath(const CTolvane15Doc& doc)
{
    return doc.m_pGuiSettings->m_programDirectory / "CPractice" / kDatabaseFile;
}

} // namespace

// The document and the clock are kept by reference and must outlive the dialog. Only Practice
// needs a command handler here; the buttons with IDOK and IDCANCEL arrive at the overrides OnOK
// and OnCancel.
CConventionsPracticeDlg::CConventionsPracticeDlg(CTolvane15Doc& doc, CWindowBase* parent, const CClock& clock)
    : CDialogBase(mBuildTemplate(), parent), m_doc(doc), m_clock(clock)
{
    mOnCommand(IDC_PRACTICE, [this] { OnPractice(); });
}

// The destructor is defined here because the header only declares both classes, and unique_ptr
// needs the complete type to delete its object.
CConventionsPracticeDlg::~CConventionsPracticeDlg()
{
    m_run.reset();
    m_database.reset();
}

CDialogTemplate CConventionsPracticeDlg::mBuildTemplate()
{
    CDialogTemplate t(IDD, "Conventions Practice");
    // The numbers are short: their boxes are as wide as ten digits, so the
    // window has no empty width beside them.
    const TRect numberBox = TRect::mFromSize(0, 0, 48, 12);
    t.mStatic(IDC_STATIC, "Number of deals to practice per convention");
    t.mEdit(IDC_DEALS_PER_CONVENTION, NStyle::SameRow).m_rect = numberBox;
    t.mStatic(IDC_STATIC, "Starting Seed");
    t.mEdit(IDC_STARTING_SEED, NStyle::SameRow).m_rect = numberBox;
    t.mCheckBox(IDC_ANNOUNCE, "Announce convention before deal");
    t.mCheckBox(IDC_NEAR_MISSES, "Generate near misses");
    t.mCheckBox(IDC_TRAP_DEALS, "Generate trap deals");
    t.mCheckBox(IDC_BID_TO_COMPLETION, "Bid deals to completion");
    t.mCheckBox(IDC_AS_SEQUENCES, "Bid all responses and rebids as sequences of bids");
    t.mStatic(IDC_STATIC, "Tested:", NStyle::NewColumn);
    t.mStatic(IDC_TESTED, "0", NStyle::SameRow);
    t.mStatic(IDC_STATIC, "Valid deals:");
    t.mEdit(IDC_VALID_DEALS, NStyle::SameRow | NStyle::ReadOnly).m_rect = numberBox;
    t.mStatic(IDC_STATIC, "Deal Numbers");
    t.mListBox(IDC_DEAL_LIST, NStyle::VScroll);
    // Having IDOK does not make this button close the dialog: OnOK only starts or stops a
    // generation, and OnPractice is what ends the dialog with IDOK.
    t.mButton(IDOK, "&Generate", NStyle::ButtonRow | NStyle::DefaultButton);
    t.mButton(IDC_PRACTICE, "&Practice");
    t.mButton(IDCANCEL, "&Cancel");
    return t;
}

void CConventionsPracticeDlg::DoDataExchange(CDataExchange& dx)
{
    // More deals than the generator counts are refused here, rather than
    // cut down to a 16-bit count later.
    dx.mText(IDC_DEALS_PER_CONVENTION, m_dealsPerConvention);
    // Zero is accepted: mUnmeetableTypes then skips its check, as nothing has to be found.
    dx.mMinMaxInt(m_dealsPerConvention, 0, kMaxDealsPerConvention);
    dx.mText(IDC_STARTING_SEED, m_startingSeed);
    dx.mText(IDC_VALID_DEALS, m_validDeals);
    dx.mCheck(IDC_NEAR_MISSES, m_nearMisses);
    dx.mCheck(IDC_ANNOUNCE, m_announceConvention);
    dx.mCheck(IDC_TRAP_DEALS, m_trapDeals);
    dx.mCheck(IDC_BID_TO_COMPLETION, m_bidToCompletion);
    dx.mCheck(IDC_AS_SEQUENCES, m_bidAsSequences);
}

bool CConventionsPracticeDlg::OnInitDialog()
{
    CDialogBase::OnInitDialog();
    // Practice has nothing to play until mFinishGeneration has filled the document's set and
    // enables it.
    mEnableControl(IDC_PRACTICE, false);
    if (!m_nearMissesAvailable)
        mEnableControl(IDC_NEAR_MISSES, false);
    if (!m_trapDealsAvailable)
        mEnableControl(IDC_TRAP_DEALS, false);
    return true;
}

// Runs the handler after the current one has returned. By then the dialog may be destroyed, which
// the life token shows, or its window closed, which mHasWindow shows; in both cases the call is
// dropped.
void CConventionsPracticeDlg::mPostToSelf(void (CConventionsPracticeDlg::*handler)())
{
    std::weak_ptr<void> life = mLifeToken();
    CUi::mBackend().mPost([this, life, handler] {
        if (!life.expired() && mHasWindow())
            (this->*handler)();
    });
}

void CConventionsPracticeDlg::OnOK()
{
    if (!mUpdateData(true))
        return;
    // The handler must run after the flip below. OnGenerate sets m_idle back to true when it
    // refuses to start; called directly, that value would be flipped to false and the next press
    // would go to OnStop.
    mPostToSelf(m_idle ? &CConventionsPracticeDlg::OnGenerate : &CConventionsPracticeDlg::OnStop);
    m_idle = !m_idle;
}

void CConventionsPracticeDlg::OnCancel()
{
    // The close box ends a running generation with the dialog.
    m_generating = false;
    // The run is dropped without mFinishGeneration, so the document keeps the practice set it had
    // before.
    mKillTimer(CGeneratorSlices::kTimerId);
    m_run.reset();
    m_database.reset();
    CDialogBase::OnCancel();
}

bool CConventionsPracticeDlg::OnKeyDown(int key, unsigned modifiers)
{
    if (key != NKey::Escape || modifiers != NModifier::None || !m_generating)
        return CDialogBase::OnKeyDown(key, modifiers);
    OnCancel();
    return true;
}

void CConventionsPracticeDlg::OnClose()
{
    if (m_generating)
        OnCancel();
    else
        CDialogBase::OnClose();
}

void CConventionsPracticeDlg::OnTimer(int id)
{
    if (id != CGeneratorSlices::kTimerId)
        return;
    // Each tick serves one slice; mRunSlice sets the timer again while there is more to do.
    mKillTimer(id);
    mRunSlice();
}

void CConventionsPracticeDlg::OnPractice()
{
    if (mUpdateData(true))
        mEndDialog(IDOK);
}

// The run itself stays: the tick still due finds m_generating false and calls mFinishGeneration,
// which collects the deals found so far.
void CConventionsPracticeDlg::OnStop()
{
    mSetDlgItemText(IDOK, CUt::mLoadString(kGenerateTextId));
    m_generating = false;
    mEnableControl(IDCANCEL, true);
}

// OnOK has already set m_idle to false, so each refusal below must set it back to true, or the
// next press would mean Stop.
void CConventionsPracticeDlg::OnGenerate()
{
    if (m_dealTypes.empty()) {
        CUi::mAppMessageBox(CUt::mLoadString(kSelectOneId), MB_OK | MB_ICONEXCLAMATION, this);
        m_idle = true;
        return;
    }
    // A generation stopped a moment ago whose end is still due ends first.
    if (m_run)
        mFinishGeneration();
    const std::filesystem::path path = DatabasePath(m_doc);
    // This only tries whether the file opens, to give a plain message when it is absent; the
    // temporary stream closes at once.
    if (!std::ifstream(path, std::ios::binary)) {
        CUi::mAppMessageBox(kNoDatabase, MB_OK | MB_ICONEXCLAMATION, this);
        m_idle = true;
        return;
    }

    // The database is read before anything changes, so that a damaged file
    // leaves the dialog as it was.
    CGameSettings& game = *m_doc.m_pGameSettings;
    try {
        m_database = std::make_unique<CPracticeDatabase>(path.string(), m_dealTypes, m_nearMisses != 0,
                                                         m_trapDeals != 0, game.m_profiles);
    } catch (const std::exception& damaged) {
        m_database.reset();
        CUi::mAppMessageBox(damaged.what(), MB_OK | MB_ICONSTOP, this);
        m_idle = true;
        return;
    }
    if (const std::string unmeetable = mUnmeetableTypes(); !unmeetable.empty()) {
        m_database.reset();
        CUi::mAppMessageBox(unmeetable, MB_OK | MB_ICONSTOP, this);
        m_idle = true;
        return;
    }

    mEnableControl(IDCANCEL, false);
    mEnableControl(IDC_PRACTICE, false);
    for (int id : {IDC_NEAR_MISSES, IDC_ANNOUNCE, IDC_DEALS_PER_CONVENTION, IDC_STARTING_SEED, IDC_TRAP_DEALS,
                   IDC_AS_SEQUENCES, IDC_BID_TO_COMPLETION})
        mEnableControl(id, false);

    // The cast keeps the value because DoDataExchange limits it to 32767; 40000 would turn into
    // -25536.
    m_run = std::make_unique<CGeneratorSlices>(
        std::make_unique<CDealGenerator>(m_database->mGetDealSpecs(), CDealGenerator::mNormaliseSeed(m_startingSeed),
                                         static_cast<short>(m_dealsPerConvention), game.m_profiles,
                                         m_database->mGetHardDealSpecs()),
        m_clock);
    mSetDlgItemText(IDOK, CUt::mLoadString(kStopTextId));
    m_generating = true;
    CGeneratorSlices::mQueueSlice(*this);
}

std::string CConventionsPracticeDlg::mUnmeetableTypes() const
{
    // Nothing is wanted: the generator is done at once.
    if (m_dealsPerConvention <= 0)
        return {};
    // The generator wants deals of each kind of pattern (deal type, near
    // miss, trap) until it has them: a kind whose every pattern asks the
    // impossible would keep it searching for ever.
    using TKey = std::tuple<int, bool, bool>;
    std::map<TKey, std::string> reasons;
    for (const CDealSpec& spec : m_database->mGetDealSpecs()) {
        const TKey key{spec.m_dealType, spec.m_isNearMiss, spec.m_isHardDeal};
        const std::string reason = mImpossibleReason(spec);
        // The first pattern of a kind stores its reason, and one that can be met clears it for
        // good. Reasons "A", "", "B" end as "", so the kind passes; "A", "B" end as "A" and the
        // kind is refused.
        auto [at, added] = reasons.try_emplace(key, reason);
        if (!added && reason.empty())
            at->second.clear();
    }
    // Only the first refused kind in key order is reported: by deal type, then without near miss
    // before with it.
    for (const auto& [key, reason] : reasons) {
        if (reason.empty())
            continue;
        const std::string name = CUt::mLoadString(kFirstDealTypeNameId + std::get<0>(key));
        // The error object is built just for its text and not thrown; the text is copied into the
        // returned string before the object goes.
        return CDataFileError::mDamaged("practice database", DatabasePath(m_doc),
                                        "no deal can meet its deal patterns of " + name + " (" + reason + ")")
            .what();
    }
    return {};
}

// Needs a run. The numbers go straight to the controls; m_validDeals follows at the next
// mUpdateData(true).
void CConventionsPracticeDlg::mWriteCounters()
{
    mSetDlgItemInt(IDC_TESTED, m_run->mGenerator().mGetTestedCount());
    mSetDlgItemInt(IDC_VALID_DEALS, m_run->mGenerator().mGetValidCount());
}

void CConventionsPracticeDlg::mRunSlice()
{
    // A tick can find no run left, as after OnCancel.
    if (!m_run)
        return;
    if (!m_run->mIsDone() && m_generating) {
        const CGeneratorSlices::TChange change = m_run->mRunSlice(CGeneratorSlices::kSliceMs);
        if (change.m_seconds || change.m_deals)
            mWriteCounters();
        if (change.m_deals)
            m_run->mListDeals(*this, IDC_DEAL_LIST);
        if (change.m_seconds || change.m_deals)
            mUpdateWindow();
        // The next slice, or the end of the generation once it is done.
        CGeneratorSlices::mQueueSlice(*this);
        return;
    }
    mFinishGeneration();
}

// Needs a run, which both callers check. It is reached with m_generating true when the generator
// is done, and false after OnStop.
void CConventionsPracticeDlg::mFinishGeneration()
{
    mKillTimer(CGeneratorSlices::kTimerId);
    if (m_generating) {
        // The generator finished by itself.
        m_idle = true;
        m_generating = false;
        mSetDlgItemText(IDOK, CUt::mLoadString(kGenerateTextId));
    }
    mEnableControl(IDCANCEL, true);
    mEnableControl(IDC_PRACTICE, true);

    CGameSettings& game = *m_doc.m_pGameSettings;
    m_doc.m_practiceDeals = m_run->mGenerator().mGetDeals();
    // The order comes from the game's random state and not from the starting seed.
    CPracticeDeal::mShuffle(m_doc.m_practiceDeals, CUt::mNextRandom(game.m_randomState));
    m_run.reset();
    m_database.reset();
}
