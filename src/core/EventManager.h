#pragma once
// The colony-wide bus of named events. A name is bound to one argument form by its
// first AddEvent; listeners are called in the order they were added, on a copy of
// the chain, so a listener that changes the chain only affects later raises.
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SigleManger.h"

class IEvent {
public:
    virtual ~IEvent() = default;
};

// A listener: an object and one of its methods. Two listeners are equal when both match.
template <class... Args>
struct Event_Listener {
    const void* owner = nullptr;
    std::string method;  // the bytes of the member pointer, for equality
    std::function<void(Args...)> call;

    template <class C>
    static Event_Listener of(C* object, void (C::*member)(Args...)) {
        Event_Listener l;
        l.owner = object;
        l.method.assign(reinterpret_cast<const char*>(&member), sizeof member);
        l.call = [object, member](Args... args) { (object->*member)(args...); };
        return l;
    }
    bool same_as(const Event_Listener& other) const { return owner == other.owner && method == other.method; }
};

template <class... Args>
class EventAction : public IEvent {
public:
    std::vector<Event_Listener<Args...>> action;
};

class EventManager : public SigleManger<EventManager> {
public:
    std::map<std::string, std::unique_ptr<IEvent>> EventDic;

    template <class... Args>
    void AddEvent(const std::string& name, Event_Listener<Args...> listener) {
        auto found = EventDic.find(name);
        if (found == EventDic.end()) {
            auto entry = std::make_unique<EventAction<Args...>>();
            entry->action.push_back(std::move(listener));
            EventDic.emplace(name, std::move(entry));
            return;
        }
        if (auto* entry = typed<Args...>(name, *found->second)) entry->action.push_back(std::move(listener));
    }

    template <class... Args>
    void RemoveEvent(const std::string& name, const Event_Listener<Args...>& listener) {
        auto found = EventDic.find(name);
        if (found == EventDic.end()) return;
        auto* entry = typed<Args...>(name, *found->second);
        if (!entry) return;
        auto& chain = entry->action;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (it->same_as(listener)) {
                chain.erase(std::next(it).base());
                return;
            }
    }

    // Pass objects by pointer: the argument types name the entry's form.
    template <class... Args>
    void InvokEvent(const std::string& name, Args... values) {
        auto found = EventDic.find(name);
        if (found == EventDic.end()) return;
        auto* entry = typed<Args...>(name, *found->second);
        if (!entry || entry->action.empty()) return;
        const auto chain = entry->action;
        for (const auto& listener : chain) listener.call(values...);
    }

    void ClearEvent() { EventDic.clear(); }

private:
    template <class... Args>
    EventAction<Args...>* typed(const std::string& name, IEvent& entry) {
        auto* typed_entry = dynamic_cast<EventAction<Args...>*>(&entry);
        if (!typed_entry) report_wrong_form(name);
        return typed_entry;
    }
    static void report_wrong_form(const std::string& name);
};
