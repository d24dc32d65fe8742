// The hand-description list editor: stepping through the list, appending
// past the last record, removing the last one, the three-way marks and the
// keycard suit between the fields and the records.

#include "app/ConstraintListDlg.h"
#include "tests/app/DravFixture.h"

#include <gtest/gtest.h>

namespace {

using Dlg = CConstraintListDlg;

// Each test hands records to mRun, works the modal editor from inside a script while it is open,
// and reads what the editor was left holding from m_records afterwards.
class ConstraintListTest : public test::CDravTest {
protected:
    // The application is started here because mRun makes mFrame() the owner of the dialog.
    ConstraintListTest()
    {
        mNotFirstRun();
        mStart();
    }

    // Runs the editor on the records; the script does the rest.
    int mRun(std::vector<CMeaning> records, const std::function<void(Dlg&)>& script)
    {
        // Scripted before mDoModal, which blocks until the dialog ends. The cast holds because the
        // script is bound to this dialog's own template id.
        m_ui.mScriptDialog(Dlg::kTemplateId, [&](CDialogBase& d) { script(static_cast<Dlg&>(d)); });
        Dlg dialog(std::move(records), &mFrame());
        const int code = dialog.mDoModal();
        // Taken however the dialog ended, since the dialog itself is gone once mRun returns.
        m_records = dialog.mRecords();
        return code;
    }

    std::vector<CMeaning> m_records;
};

// A record that states something in every kind of field.
CMeaning Narrowed()
{
    // Fields not set below keep their defaults, so a test can tell narrowed values from the widest
    // ones.
    CMeaning m;
    m.m_hcpRange = TRange(15, 17);
    m.m_keycardCount = TRange(1, 4);
    // The trump marks are not numbered as their names suggest: this one is mark 1 in the dialog,
    // m_trumpMark4 is mark 3 and m_trump23 is mark 0.
    m.m_trump12 = CMeaning::DENIED;
    m.m_trumpMark4 = CMeaning::SHOWN;
    m.m_keycardSuit = HEARTS;
    m.m_lengthRanges[SPADES] = TRange(5, 13);
    m.m_stopperRanges[CLUBS] = TRange(2, 3);
    m.m_aceMark[DIAMONDS] = CMeaning::DENIED;
    m.m_leadMark[HEARTS] = CMeaning::SHOWN;
    return m;
}

} // namespace

TEST_F(ConstraintListTest, NextPastTheLastAppendsTheWidestRecordAndPreviousStopsAtTheFirst)
{
    const int code = mRun({Narrowed()}, [](Dlg& d) {
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "1 of 1");
        // A range id is its lower bound's field and the id after it the upper bound's: 15 here is
        // the minimum of the 15 to 17 in m_hcpRange.
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mHandRangeId(1)), "15");
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kPreviousId));
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kRemoveId));
        // Typed into the first record, kept when stepping on.
        d.mUserType(Dlg::mSuitRangeId(0, HEARTS) + 1, "4");
        // The only record is also the last, so Next stores the fields and then appends a default
        // record instead of stopping.
        EXPECT_TRUE(d.mUserClick(Dlg::kNextId));
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "2 of 2");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mHandRangeId(1)), "0");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mHandRangeId(1) + 1), "37");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mSuitRangeId(1, CLUBS) + 1), "10");
        EXPECT_EQ(d.mGetCurSel(Dlg::kKeycardSuitId), 4); // none
        EXPECT_TRUE(d.mIsControlEnabled(Dlg::kPreviousId));
        EXPECT_TRUE(d.mIsControlEnabled(Dlg::kRemoveId));

        EXPECT_TRUE(d.mUserClick(Dlg::kPreviousId));
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "1 of 2");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mSuitRangeId(0, HEARTS) + 1), "4");
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kPreviousId));
        // Remove is greyed again although there are two records, because the one shown is no
        // longer the last.
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kRemoveId));
        // Previous on the first record stores the fields and stays.
        d.mUserType(Dlg::mHandRangeId(0), "12");
        // Called directly because the button is greyed and a click would not get through to the
        // handler.
        d.OnPrevious();
        EXPECT_EQ(d.mCurrentIndex(), 0);
        EXPECT_EQ(d.mRecords()[0].m_tpRange.m_min, 12);
        d.mUserEnter();
    });
    EXPECT_EQ(code, IDOK);
    ASSERT_EQ(m_records.size(), 2u);
    CMeaning first = Narrowed();
    first.m_tpRange.m_min = 12;
    // The heart length started at its widest, and typing 4 into the upper field alone leaves the
    // lower bound at 0.
    first.m_lengthRanges[HEARTS] = TRange(0, 4);
    EXPECT_EQ(m_records[0], first);
    // Stepping back stored the appended record from its fields, so this also proves that a default
    // record survives being loaded and stored.
    EXPECT_EQ(m_records[1], CMeaning{});
}

TEST_F(ConstraintListTest, OnlyTheLastRecordShownIsRemovedAndNeverTheOnlyOne)
{
    mRun({Narrowed(), CMeaning{}, Narrowed()}, [](Dlg& d) {
        // Not the last: nothing is removed, the command is greyed.
        d.OnRemove();
        EXPECT_EQ(d.mRecords().size(), 3u);
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kRemoveId));
        d.mUserClick(Dlg::kNextId);
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kRemoveId));
        d.mUserClick(Dlg::kNextId);
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "3 of 3");
        // Removing record 3 shows record 2, which is now the last, so Remove stays enabled for a
        // second press.
        EXPECT_TRUE(d.mUserClick(Dlg::kRemoveId));
        EXPECT_EQ(d.mRecords().size(), 2u);
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "2 of 2");
        EXPECT_TRUE(d.mIsControlEnabled(Dlg::kRemoveId));
        EXPECT_TRUE(d.mUserClick(Dlg::kRemoveId));
        EXPECT_EQ(d.mGetDlgItemText(Dlg::kPositionId), "1 of 1");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mHandRangeId(1)), "15"); // the first record shown again
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kRemoveId));
        EXPECT_FALSE(d.mIsControlEnabled(Dlg::kPreviousId));
        // The handler has to refuse by itself, as this call bypasses the greyed button; the list
        // keeps at least one record.
        d.OnRemove();
        EXPECT_EQ(d.mRecords().size(), 1u);
        d.mUserEscape();
    });
}

TEST_F(ConstraintListTest, MarksShowNoAsTwoAndTheLastKeycardLineStoresNoSuit)
{
    mRun({Narrowed()}, [](Dlg& d) {
        // -1 shows as 2, 1 as 1.
        EXPECT_EQ(d.m_trumpMarks[1], 2);
        EXPECT_EQ(d.mGetCurSel(Dlg::mTrumpMarkId(1)), 2);
        EXPECT_EQ(d.mGetCurSel(Dlg::mTrumpMarkId(3)), 1);
        EXPECT_EQ(d.mGetCurSel(Dlg::mSuitMarkId(2, DIAMONDS)), 2);
        EXPECT_EQ(d.mGetCurSel(Dlg::kKeycardSuitId), HEARTS);
        d.mUserSelect(Dlg::mTrumpMarkId(0), 2);
        d.mUserSelect(Dlg::mTrumpMarkId(1), 0);
        d.mUserSelect(Dlg::mSuitMarkId(4, CLUBS), 2);
        d.mUserSelect(Dlg::kKeycardSuitId, 4);
        ASSERT_TRUE(d.mStoreFields());
        EXPECT_EQ(d.m_keycardSuit, 5);
        const CMeaning& record = d.mRecords()[0];
        EXPECT_EQ(record.m_trump23, CMeaning::DENIED);
        EXPECT_EQ(record.m_trump12, CMeaning::NOT_STATED);
        EXPECT_EQ(record.m_leadMark[CLUBS], CMeaning::DENIED);
        EXPECT_EQ(record.m_keycardSuit, 5);
        // Loaded back: 2 again, and no suit on the list's last line.
        d.mLoadFields();
        EXPECT_EQ(d.m_trumpMarks[0], 2);
        EXPECT_EQ(d.mGetCurSel(Dlg::mSuitMarkId(4, CLUBS)), 2);
        EXPECT_EQ(d.mGetCurSel(Dlg::kKeycardSuitId), 4);
        d.mUserEnter();
    });
}

TEST_F(ConstraintListTest, ResetShowsTheWidestValuesAndAValueOutOfRangeKeepsTheRecord)
{
    mRun({Narrowed()}, [this](Dlg& d) {
        // Reset changes the fields only; the record keeps its narrowed values until a store
        // succeeds.
        d.mUserClick(Dlg::kResetId);
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mHandRangeId(2) + 1), "26");
        EXPECT_EQ(d.mGetDlgItemText(Dlg::mSuitRangeId(3, SPADES) + 1), "3");
        EXPECT_EQ(d.mRecords()[0], Narrowed()); // until the next store
        // One above the upper limit of 13, so the store behind Next fails: a message appears and
        // no record is appended.
        d.mUserType(Dlg::mSuitRangeId(0, SPADES) + 1, "14");
        EXPECT_TRUE(d.mUserClick(Dlg::kNextId));
        EXPECT_EQ(mMessages().back(), "Please enter an integer between 0 and 13.");
        EXPECT_EQ(d.mRecords().size(), 1u);
        // Enter stores too, so the dialog stays open as long as the 14 is in the field.
        d.mUserEnter();
        EXPECT_FALSE(d.mIsEnded());
        // The limit itself is accepted, and the next Enter can close the dialog.
        d.mUserType(Dlg::mSuitRangeId(0, SPADES) + 1, "13");
        d.mUserEnter();
    });
    ASSERT_EQ(m_records.size(), 1u);
    // The final store wrote the reset fields, so nothing of Narrowed() is left.
    EXPECT_EQ(m_records[0], CMeaning{});
}
