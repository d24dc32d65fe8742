#include "platform/ui/BitmapResources.h"

#include <map>
#include <mutex>

namespace {

struct TStore {
    std::mutex m_mutex;
    std::map<std::string, CBitmap, std::less<>> m_bitmaps;
};

TStore& Store()
{
    static TStore store;
    return store;
}

} // namespace

void CUi::mRegisterBitmap(std::string_view name, CBitmap bitmap)
{
    TStore& store = Store();
    std::lock_guard lock(store.m_mutex);
    store.m_bitmaps.insert_or_assign(std::string(name), std::move(bitmap));
}

const CBitmap* CUi::mFindBitmap(std::string_view name)
{
    TStore& store = Store();
    std::lock_guard lock(store.m_mutex);
    // Entries of a std::map stay where they are: the pointer outlives the
    // lock as long as the name is not registered again.
    auto it = store.m_bitmaps.find(name);
    return it == store.m_bitmaps.end() ? nullptr : &it->second;
}

bool CUi::mLoadBitmapButtonImages(std::string_view caption, TBitmapButtonImages& images)
{
    const std::string base(caption);
    images.m_up = mFindBitmap(base + "U");
    images.m_down = mFindBitmap(base + "D");
    images.m_focused = mFindBitmap(base + "F");
    images.m_disabled = mFindBitmap(base + "X");
    return images.m_up != nullptr && images.m_down != nullptr && images.m_focused != nullptr
        && images.m_disabled != nullptr;
}
