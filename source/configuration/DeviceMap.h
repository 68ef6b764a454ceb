#pragma once
// The container of every level of both network trees: an ordered map from key
// to child that owns its children, with one cursor for the parent's walk.

#include "configuration/DeviceKey.h"
#include "configuration/Qelm2Device.h"

#include <cstdint>
#include <map>
#include <memory>

template <class Device>
class DeviceMap {
    using Map = std::map<DeviceKey, std::unique_ptr<Device>>;

public:
    DeviceMap() = default;
    ~DeviceMap() = default;

    // The children are owned: a copy would destroy them twice.
    DeviceMap(const DeviceMap&) = delete;
    DeviceMap& operator=(const DeviceMap&) = delete;

    // Takes ownership of `device` under `key` and returns true. Returns false
    // and takes nothing for a null device or a key already present; the caller
    // then still owns the device, unless it is the very device held under that
    // key (added twice), which stays owned by the map and must not be deleted.
    bool Add(const DeviceKey& key, Device* device)
    {
        if (!device)
            return false;
        auto [position, inserted] = m_map.try_emplace(key);
        if (!inserted)
            return false;
        position->second.reset(device);
        return true;
    }

    Device* Find(const DeviceKey& key) const
    {
        auto position = m_map.find(key);
        return position == m_map.end() ? nullptr : position->second.get();
    }

    // The walk in ascending key order. GetNext never moves past the end: it
    // gives null after the last child, after Clear and before any GetFirst.
    Device* GetFirst()
    {
        m_cursor = m_map.begin();
        return Current();
    }

    Device* GetNext()
    {
        if (m_cursor == m_map.end())
            return nullptr;
        ++m_cursor;
        return Current();
    }

    // Destroys the child that is `device` itself, found by identity and not by
    // key, and ends the walk. A device the map does not hold is left alone.
    void Remove(const Device* device)
    {
        for (auto position = m_map.begin(); position != m_map.end(); ++position) {
            if (position->second.get() == device) {
                m_cursor = m_map.end();
                m_map.erase(position);
                return;
            }
        }
    }

    // Destroys every child with everything it owns and ends any walk.
    void Clear()
    {
        m_map.clear();
        m_cursor = m_map.end();
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(m_map.size()); }

    // Key-order iteration with a position of its own, leaving the cursor alone.
    class Iterator {
    public:
        explicit Iterator(typename Map::const_iterator position) : m_position(position) {}
        Device* operator*() const { return m_position->second.get(); }
        Iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename Map::const_iterator m_position;
    };

    Iterator begin() const { return Iterator(m_map.begin()); }
    Iterator end() const { return Iterator(m_map.end()); }

private:
    Device* Current() const { return m_cursor == m_map.end() ? nullptr : m_cursor->second.get(); }

    Map m_map;
    typename Map::iterator m_cursor = m_map.end();
};

// The key of a node made from its four address bytes, as the detection-side
// containers and the device maps build it.
inline DeviceKey AddressKey(const Qelm2Device& node, std::uint8_t site = 0)
{
    return DeviceKey(node.GetControlOfficeAddress(), node.GetLccAddress(), node.GetTransponderAddress(),
                     node.GetDeviceAddress(), site, "");
}
