#pragma once

// The convention reader: an introduction to one of six conventions as a
// series of plain-text pages from the program folder, one page at a time,
// with Previous and Next buttons that are enabled only where their page
// exists. Modal; it only reads files.

#include "platform/ui/DialogBase.h"

#include <filesystem>
#include <string>

class CIntroToConventionsDlg final : public CDialogBase {
public:
    static constexpr int kTemplateId = 1202;
    static constexpr int kTextId = 1409;
    static constexpr int kTitleId = 2504;
    static constexpr int kPreviousId = 2503;
    static constexpr int kNextId = 2502;

    // The pages are read from the program folder's "CPractice" folder.
    CIntroToConventionsDlg(CWindowBase* parent, std::filesystem::path programDirectory);

    // The text of the page on show; the topic (0 .. 5, set before the
    // dialog runs) and the number of the page on show.
    std::string m_pageText;
    int m_topic = -1;
    int m_page = 0;

    // Shows the current page: the topic's title, the page's text in the
    // reader's large bold type, and the buttons to the pages that exist. A
    // page that cannot be read leaves the window as it was.
    void mShowPage();

protected:
    bool OnInitDialog() override;

private:
    static CDialogTemplate mBuildTemplate();
    void OnNext();
    void OnPrevious();

    std::filesystem::path m_programDirectory;
};
