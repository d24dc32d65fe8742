/*
 * Runs a desktop program inside the toolkit's life cycle and offers a delayed call and two ways to
 * write a PNG. mRunProgram hands its callbacks and exit code by reference to an application
 * object, which wxEntry drives through OnInit, OnRun and OnExit before it returns. The back-end is
 * made before onStart and dropped after onEnd, so both callbacks can use it.
 */
#include "platform/wx/WxProgram.h"

#include "platform/ui/WindowBase.h"
#include "platform/wx/WxCanvas.h"
#include "platform/wx/WxSupport.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>

namespace {

class CProgramApp final : public wxApp {
public:
    CProgramApp(const std::function<bool(CWxBackend&)>& onStart, const std::function<void()>& onEnd, int& exitCode)
        : m_onStart(onStart), m_onEnd(onEnd), m_exitCode(exitCode)
    {
    }

    bool OnInit() override
    {
        // The program reads its own command line; the toolkit's parser
        // would refuse its arguments.
        wxInitAllImageHandlers();
        if (!CUi::mAppTitle().empty())
            SetAppDisplayName(NWx::ToWx(CUi::mAppTitle()));
        m_backend = std::make_unique<CWxBackend>();
        m_scope = std::make_unique<CUiBackendScope>(*m_backend);
        m_exitCode = 0;
        const bool run = m_onStart(*m_backend);
        // Read here too, because on false the toolkit calls neither OnRun nor OnExit, so onEnd is
        // skipped.
        m_exitCode = m_backend->mExitCode();
        return run;
    }

    int OnRun() override
    {
        wxApp::OnRun();
        // Taken before onEnd, so an exit code set during onEnd is not returned.
        m_exitCode = m_backend->mExitCode();
        if (m_onEnd)
            m_onEnd();
        return m_exitCode;
    }

    int OnExit() override
    {
        // The scope refers to the back-end, so it goes first; the members' declaration order gives
        // the same sequence when OnExit is not reached.
        m_scope.reset();
        m_backend.reset();
        return wxApp::OnExit();
    }

private:
    const std::function<bool(CWxBackend&)>& m_onStart;
    const std::function<void()>& m_onEnd;
    int& m_exitCode;
    std::unique_ptr<CWxBackend> m_backend;
    std::unique_ptr<CUiBackendScope> m_scope;
};

// A failed check inside the toolkit is written to standard error; a dialog
// about it would stop a program nobody watches.
void ReportAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    std::fprintf(stderr, "toolkit check failed: %s:%d %s: %s %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
}

} // namespace

int CWx::mRunProgram(int argc, char** argv, const std::function<bool(CWxBackend&)>& onStart,
                     const std::function<void()>& onEnd)
{
    int exitCode = 0;
    wxSetAssertHandler(ReportAssert);
    wxApp::SetInstance(new CProgramApp(onStart, onEnd, exitCode));
    // The result is ignored: wxEntry gives its own failure value when OnInit returns false, while
    // exitCode holds the back-end's.
    wxEntry(argc, argv);
    return exitCode;
}

void CWx::mRunLater(int milliseconds, std::function<void()> work)
{
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, work = std::move(work)](wxTimerEvent&) {
        work();
        // The timer owns this running handler, so its deletion waits for a later turn of the event
        // loop.
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    // Zero or negative delays become 1 ms; wxTimer reads -1 as "reuse the last interval".
    timer->StartOnce(milliseconds > 0 ? milliseconds : 1);
}

bool CWx::mSaveWindowImage(CWindowBase& window, const std::string& pngPath)
{
    if (!CUi::mHasBackend())
        return false;
    auto picture = CUi::mBackend().mCaptureWindow(window);
    if (!picture)
        return false;
    return NWx::ToWxImage(*picture).SaveFile(NWx::ToWx(pngPath), wxBITMAP_TYPE_PNG);
}

bool CWx::mSavePaintedImage(TSize size, const std::function<void(CCanvas&)>& paint, const std::string& pngPath)
{
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    wxBitmap bitmap(size.cx, size.cy, 24);
    {
        wxMemoryDC dc(bitmap);
        CWxCanvas canvas(dc, size);
        paint(canvas);
        // Releases the bitmap from the drawing context, so that the finished pixels can be read
        // below.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage().SaveFile(NWx::ToWx(pngPath), wxBITMAP_TYPE_PNG);
}
