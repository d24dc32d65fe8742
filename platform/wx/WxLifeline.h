#pragma once

// What the toolkit calls back for an object of the desktop back-end that
// may go before the native window does: a window's peer, the controls of a
// dialog. The toolkit destroys a top-level window only once it is done with
// its pending events, so a window's show, paint or size event, a queued
// call or a timer can come after the peer and the program's window are
// gone, in whatever order the toolkit delivers them. Every handler bound
// and every call queued for such an object goes through its lifeline and
// runs only while the line holds; the object cuts it when it goes, before
// its own members go and before it hides or destroys its window (which
// sends events at once).

#include <wx/app.h>
#include <wx/event.h>

#include <memory>
#include <utility>

namespace NWx {

// work(arguments) while life holds; nothing once it has gone.
template <typename Work>
auto WhileAlive(std::weak_ptr<void> life, Work work)
{
    return [life = std::move(life), work = std::move(work)](auto&&... arguments) {
        if (!life.expired())
            work(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace NWx

class CWxLifeline {
public:
    CWxLifeline() = default;
    CWxLifeline(const CWxLifeline&) = delete;
    CWxLifeline& operator=(const CWxLifeline&) = delete;

    // No handler or call made through the line runs any more.
    void mCut() { m_alive.reset(); }

    // handler(event) for the source's events of the type while the line
    // holds; once it is cut the event goes on as if nobody had bound it.
    template <typename Tag, typename Handler>
    void mBind(wxEvtHandler* source, const Tag& type, Handler handler) const
    {
        using TEvent = typename Tag::EventClass;
        source->Bind(type, [life = mLife(), handler = std::move(handler)](TEvent& event) {
            if (life.expired())
                event.Skip();
            else
                handler(event);
        });
    }
    // The same for a method of the object.
    template <typename Tag, typename Class, typename EventArg, typename Object>
    void mBind(wxEvtHandler* source, const Tag& type, void (Class::*method)(EventArg&), Object* object) const
    {
        mBind(source, type, [object, method](typename Tag::EventClass& event) { (object->*method)(event); });
    }

    // work() once the toolkit is done with the event in hand, if the line
    // still holds then.
    template <typename Work>
    void mCallAfter(Work work) const
    {
        wxTheApp->CallAfter(mGuard(std::move(work)));
    }

    // work as a function for the toolkit to keep (a timer's tick, a drop
    // target's files): it does nothing once the line is cut.
    template <typename Work>
    auto mGuard(Work work) const
    {
        return NWx::WhileAlive(mLife(), std::move(work));
    }

private:
    std::weak_ptr<void> mLife() const { return m_alive; }

    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
