// Modal runs opened one over another on the desktop back-end return however
// their dialogs are ended: a dialog ended while a run stood over it (a box
// that closes by itself under a question opened over it, the program
// ending every window at once, outermost first) returns once the runs over
// it have returned. Each case opens dialogs two or three runs deep, then
// ends them all at once in its order; a run that does not come back is
// named, and the test exits with 1 (it cannot unwind through it).

#include "platform/wx/WxPeer.h"
#include "platform/wx/WxProgram.h"
#include "tests/wx/WhenReady.h"

#include <wx/app.h>
#include <wx/dialog.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int g_failures = 0;

void Fail(const std::string& what)
{
    std::fprintf(stderr, "modal runs: %s\n", what.c_str());
    ++g_failures;
}

struct TCase {
    const char* m_name;
    // The runs open, outermost first: the order their dialogs are ended in.
    std::vector<int> m_endOrder;
};

const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases = {
        {"the inner run ended first, then the outer (as the program ends every window)", {1, 0}},
        {"the outer run ended under the inner, then the inner", {0, 1}},
        {"three runs ended outermost first", {0, 1, 2}},
        {"three runs, the innermost ended between the other two", {0, 2, 1}},
    };
    return cases;
}

class CNestedRuns : public std::enable_shared_from_this<CNestedRuns> {
public:
    CNestedRuns(const TCase& test, std::function<void()> next) : m_case(test), m_next(std::move(next))
    {
        for (std::size_t i = 0; i < test.m_endOrder.size(); ++i) {
            m_dialogs.push_back(new wxDialog(nullptr, wxID_ANY, "Run " + std::to_string(i), wxPoint(60 + 40 * i, 60),
                                             wxSize(240, 120)));
            m_returned.push_back(false);
        }
    }

    // Opens the run at the depth; the next run opens from inside it, and
    // the deepest ends them all.
    void mOpen(std::size_t depth)
    {
        auto self = shared_from_this();
        CWx::mRunLater(1, [self, depth] {
            if (!self->m_dialogs[depth]->IsModal()) {
                Fail(std::string(self->m_case.m_name) + ": run " + std::to_string(depth) + " did not start");
                return;
            }
            if (depth + 1 < self->m_dialogs.size())
                self->mOpen(depth + 1);
            else
                self->mEndAll();
        });
        CWxPeer::mRunModal(*m_dialogs[depth]);
        m_returned[depth] = true;
        if (depth == 0)
            mWhenAllReturned();
    }

    // The runs that have not returned ("" when all have).
    std::string mStuck() const
    {
        std::string stuck;
        for (std::size_t i = 0; i < m_returned.size(); ++i)
            if (!m_returned[i])
                stuck += " " + std::to_string(i);
        return stuck;
    }

private:
    void mEndAll()
    {
        for (int run : m_case.m_endOrder)
            m_dialogs[static_cast<std::size_t>(run)]->EndModal(wxID_OK);
    }

    // Run 0, the outermost, has returned: so have the others.
    void mWhenAllReturned()
    {
        for (wxDialog* dialog : m_dialogs)
            dialog->Destroy();
        std::fprintf(stderr, "modal runs: %s: every run returned\n", m_case.m_name);
        m_next();
    }

    const TCase& m_case;
    std::function<void()> m_next;
    std::vector<wxDialog*> m_dialogs;
    std::vector<bool> m_returned;
};

void RunCase(std::size_t index, CWxBackend& backend)
{
    if (index == Cases().size()) {
        backend.mQuit(g_failures == 0 ? 0 : 1);
        return;
    }
    const TCase& test = Cases()[index];
    auto runs = std::make_shared<CNestedRuns>(test, [index, &backend] {
        CWx::mRunLater(1, [index, &backend] { RunCase(index + 1, backend); });
    });
    // Whatever run the test stands in, once the patience is spent without
    // every run back, it fails naming those that did not return.
    smoke::WhenReady([runs] { return runs->mStuck().empty(); },
                     [runs, &test](bool returned) {
                         if (returned)
                             return;
                         Fail(std::string(test.m_name) + ": these runs did not return:" + runs->mStuck());
                         std::_Exit(1);
                     });
    runs->mOpen(0);
}

} // namespace

int main(int, char** argv)
{
    // The toolkit gets the program's name only.
    int toolkitArgc = 1;
    const int code = CWx::mRunProgram(toolkitArgc, argv, [](CWxBackend& backend) {
        // The test's dialogs are its only windows: the program ends when
        // the test says, not when the first case's dialogs have gone.
        wxTheApp->SetExitOnFrameDelete(false);
        CWx::mRunLater(1, [&backend] { RunCase(0, backend); });
        return true;
    });
    if (code != 0)
        Fail("the program ended with " + std::to_string(code));
    return g_failures == 0 ? 0 : 1;
}
