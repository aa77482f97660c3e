// The framework's handle maps: the permanent object of a handle, and
// temporary objects made for handles that have none, deleted at idle time.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

namespace gdisuite::framework {

template <class Handle, class Object>
class HandleMap {
public:
    // How a temporary object gives up its handle before it is deleted, so the handle stays alive.
    using Release = void (*)(Object&);

    explicit HandleMap(Release release) : m_release(release) {}

    Object* LookupPermanent(Handle h) const {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    Object* LookupTemporary(Handle h) const {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second.get();
    }

    void SetPermanent(Handle h, Object* object) { m_permanent[h] = object; }

    void RemoveHandle(Handle h, const Object* object) {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == object) m_permanent.erase(it);
    }

    // The permanent object, else a temporary one made by make(h).
    template <class Make>
    Object* FromHandle(Handle h, Make&& make) {
        if (h == Handle{}) return nullptr;
        if (Object* object = LookupPermanent(h)) return object;
        if (Object* object = LookupTemporary(h)) return object;
        std::unique_ptr<Object> created = make(h);
        Object* raw = created.get();
        m_temporary.emplace(h, std::move(created));
        return raw;
    }

    void DeleteTemporary() {
        auto temporary = std::move(m_temporary);
        m_temporary.clear();
        for (auto& [h, object] : temporary) m_release(*object);
    }

private:
    Release m_release;
    std::unordered_map<Handle, Object*> m_permanent;
    std::unordered_map<Handle, std::unique_ptr<Object>> m_temporary;
};

}  // namespace gdisuite::framework
