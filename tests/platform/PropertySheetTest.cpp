/*
 * Drives property sheets, tabbed and as a wizard, without a real user. Each test registers a
 * script under the sheet's title and then calls mDoModal, which runs the script and returns the
 * code that ended the sheet. Inside the script the mUser calls act as the user, while CNumberPage
 * counts its notifications and gives the answers the test has set. Values typed into a page reach
 * m_value only through DoDataExchange.
 */
#include "tests/support/UiFixture.h"

#include "platform/ui/PropertySheet.h"

#include <gtest/gtest.h>

namespace {

// A page with one number that must lie between 1 and 9, and a record of its
// notifications.
class CNumberPage final : public CPropertyPageBase {
public:
    // mMakeTemplate has to be static: it runs before the base class and the page's own members are
    // constructed.
    explicit CNumberPage(int templateId, std::string title) : CPropertyPageBase(mMakeTemplate(templateId, title)) {}

    static CDialogTemplate mMakeTemplate(int id, const std::string& title)
    {
        CDialogTemplate t(id, title);
        t.mEdit(10);
        return t;
    }

    int m_value = 5;
    int m_activations = 0;
    int m_applies = 0;
    // The answer to Next: 0 goes on to the following page, -1 stays on this one, and a template id
    // such as 303 jumps to the page with that id.
    int m_nextAnswer = 0;
    unsigned m_buttons = NWizardButton::Back | NWizardButton::Next;
    std::function<void()> m_onActive;

    bool OnSetActive() override
    {
        ++m_activations;
        // The buttons are set on every activation, so the wizard offers those of the page now
        // shown. The hook runs afterwards and may add or remove pages.
        mSheet()->mSetWizardButtons(m_buttons);
        if (m_onActive)
            m_onActive();
        return true;
    }
    int OnWizardNext() override { return m_nextAnswer; }

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        // The text has to be turned into m_value before the range check can judge it.
        dx.mText(10, m_value);
        dx.mMinMaxInt(m_value, 1, 9);
    }
    void OnOK() override { ++m_applies; }
};

class PropertySheetTest : public test::CUiTest {
protected:
    CNumberPage m_first{301, "First"};
    CNumberPage m_second{302, "Second"};
    CNumberPage m_third{303, "Third"};
};

TEST_F(PropertySheetTest, TabbedSheetKeepsAPageWithARefusedValue)
{
    CPropertySheetBase sheet("Options", nullptr);
    sheet.mAddPage(m_first);
    sheet.mAddPage(m_second);
    sheet.mAddPage(m_third);
    m_ui.mScriptSheet("Options", [&](CPropertySheetBase& s) {
        EXPECT_EQ(s.mActiveIndex(), 0);
        EXPECT_FALSE(m_second.mIsCreated()) << "pages are made when first shown";
        m_first.mUserType(10, "12");
        // 12 is above the limit of 9, so the page refuses to be left, the index stays 0 and the
        // message names the range. With 7 the same click succeeds.
        s.mUserSelectTab(1);
        EXPECT_EQ(s.mActiveIndex(), 0);
        EXPECT_EQ(mMessages().back(), "Please enter an integer between 1 and 9.");
        m_first.mUserType(10, "7");
        s.mUserSelectTab(1);
        EXPECT_EQ(s.mActiveIndex(), 1);
        m_second.mUserType(10, "3");
        s.mUserOK();
    });
    EXPECT_EQ(sheet.mDoModal(), IDOK);
    EXPECT_EQ(m_first.m_value, 7);
    EXPECT_EQ(m_second.m_value, 3);
    // OK reaches the pages that were shown.
    EXPECT_EQ(m_first.m_applies, 1);
    EXPECT_EQ(m_second.m_applies, 1);
    EXPECT_EQ(m_third.m_applies, 0);
    // Pages outlive the sheet as members of the fixture, but their windows are gone once mDoModal
    // has returned. m_value can still be read.
    EXPECT_FALSE(m_first.mIsCreated());
}

TEST_F(PropertySheetTest, WizardGoesBackAndForthAndFinishes)
{
    CPropertySheetBase sheet("Wizard", nullptr);
    sheet.mSetWizardMode();
    sheet.mAddPage(m_first);
    sheet.mAddPage(m_second);
    sheet.mAddPage(m_third);
    m_first.m_buttons = NWizardButton::Next;
    m_third.m_buttons = NWizardButton::Back | NWizardButton::Finish;
    m_ui.mScriptSheet("Wizard", [&](CPropertySheetBase& s) {
        s.mUserBack();
        EXPECT_EQ(s.mActiveIndex(), 0) << "Back is not offered on the first page";
        EXPECT_FALSE(s.mWizardButtonState().m_finishShown);
        s.mUserOK();
        EXPECT_FALSE(s.mIsEnded()) << "a wizard has no OK";
        m_first.m_nextAnswer = 303; // skip to a page by its template
        s.mUserNext();
        // The jump goes from index 0 to index 2 and never activates the second page.
        EXPECT_EQ(s.mActiveIndex(), 2);
        const auto buttons = s.mWizardButtonState();
        EXPECT_FALSE(buttons.m_nextShown);
        EXPECT_TRUE(buttons.m_finishEnabled);
        s.mUserBack();
        // Back goes to the page before in the list, index 1, not to the page the user came from.
        EXPECT_EQ(s.mActiveIndex(), 1);
        m_second.m_nextAnswer = -1;
        s.mUserNext();
        EXPECT_EQ(s.mActiveIndex(), 1);
        s.mUserFinish();
        EXPECT_FALSE(s.mIsEnded()) << "Finish is offered on the last page only";
        m_second.m_nextAnswer = 0;
        s.mUserNext();
        s.mUserFinish();
    });
    EXPECT_EQ(sheet.mDoModal(), ID_WIZFINISH);
    // The second page was shown once, by Back from the third. The third was shown twice: by the
    // jump to 303 and by the last Next.
    EXPECT_EQ(m_second.m_activations, 1);
    EXPECT_EQ(m_third.m_activations, 2);
}

TEST_F(PropertySheetTest, PagesComeAndGoWhileTheWizardRuns)
{
    CPropertySheetBase sheet("Profile", nullptr);
    sheet.mSetWizardMode();
    sheet.mSetFinishAlwaysShown();
    sheet.mAddPage(m_first);
    sheet.mAddPage(m_second);
    // The first page adds the last one when its value asks for it, and
    // takes it away again otherwise.
    m_first.m_onActive = [&] {
        // The hook runs at every activation of the first page, so the page count keeps the third
        // page from being added or removed twice.
        if (m_first.m_value == 4 && sheet.mPageCount() == 2)
            sheet.mAddPage(m_third);
        if (m_first.m_value != 4 && sheet.mPageCount() == 3)
            sheet.mRemovePage(m_third);
    };
    m_ui.mScriptSheet("Profile", [&](CPropertySheetBase& s) {
        EXPECT_EQ(s.mPageCount(), 2);
        EXPECT_TRUE(s.mWizardButtonState().m_finishShown);
        EXPECT_TRUE(s.mWizardButtonState().m_nextShown);
        m_first.mUserType(10, "4");
        s.mUserNext();
        // Typing 4 changes nothing by itself. Next stores it in m_value, and coming back activates
        // the first page again, whose hook then sees the 4 and adds the third page.
        s.mUserBack();
        EXPECT_EQ(s.mPageCount(), 3);
        s.mUserNext();
        s.mUserNext();
        EXPECT_EQ(s.mActivePage(), &m_third);
        // Removing the shown page shows its neighbour.
        s.mRemovePage(m_third);
        EXPECT_EQ(s.mActivePage(), &m_second);
        // Finish works here on the second page, which offers only Back and Next itself, because of
        // mSetFinishAlwaysShown.
        s.mUserFinish();
    });
    EXPECT_EQ(sheet.mDoModal(), ID_WIZFINISH);
    EXPECT_EQ(m_third.mSheet(), nullptr);
}

TEST_F(PropertySheetTest, CancelEndsTheSheetWithoutSaving)
{
    CPropertySheetBase sheet("Options", nullptr);
    sheet.mAddPage(m_first);
    m_ui.mScriptSheet("Options", [&](CPropertySheetBase& s) {
        m_first.mUserType(10, "8");
        s.mUserCancel();
    });
    EXPECT_EQ(sheet.mDoModal(), IDCANCEL);
    // 8 would have passed the range check; it is dropped because Cancel does not carry the typed
    // text over to m_value.
    EXPECT_EQ(m_first.m_value, 5);
    // Without a script the sheet is cancelled.
    EXPECT_EQ(sheet.mDoModal(), IDCANCEL);
}

} // namespace
