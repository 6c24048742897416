// Multicast delegate: `event += handler`, `event -= handler`, raised in subscription order.
//
// Handlers are identified by the token that `+=` returns, or, for member handlers bound with
// `Event::bind(obj, &T::method)`, by (object, method) so that `-=` with the same binding removes
// it, as a behaviour does in its disabled handler. Subscribing or unsubscribing while the event
// is being raised is safe: a handler added during a raise first runs on the next raise, and a
// handler removed during a raise is not called afterwards.
//
// A method of a component bound with bind() runs as that component's own handler: not at all
// once the component is gone (even if it never unsubscribed), and a missing reference inside it
// ends only that handler (logged with the component as holder) while the raise goes on.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ids.h"

namespace eng {

class Component;

// Runs `call` as a handler of `owner` if that component still lives (see Engine).
void runComponentHandler(ComponentId owner, const std::function<void()>& call);

template <typename... Args>
class Event {
  public:
    struct Binding {
        std::function<void(Args...)> fn;
        const void* object = nullptr;         // identity of a member binding, for -=
        std::vector<unsigned char> methodId;  // the member pointer's bytes
    };

    template <typename T, typename Method>
    static Binding bind(T* obj, Method method) {
        Binding b;
        if constexpr (std::is_base_of_v<Component, T>) {
            const ComponentId owner = obj->id();
            b.fn = [obj, method, owner](Args... args) {
                runComponentHandler(owner, [&] { (obj->*method)(args...); });
            };
        } else {
            b.fn = [obj, method](Args... args) { (obj->*method)(args...); };
        }
        b.object = obj;
        b.methodId.resize(sizeof(Method));
        std::memcpy(b.methodId.data(), &method, sizeof(Method));
        return b;
    }

    uint64_t operator+=(std::function<void(Args...)> fn) {
        Binding b;
        b.fn = std::move(fn);
        return add(std::move(b));
    }
    uint64_t operator+=(Binding b) { return add(std::move(b)); }

    void operator-=(uint64_t token) {
        for (auto& h : handlers_)
            if (h->token == token) h->removed = true;
        compact();
    }
    void operator-=(const Binding& b) {
        // Remove the most recent matching subscription, like a C# delegate.
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            auto& h = **it;
            if (!h.removed && h.binding.object == b.object && h.binding.methodId == b.methodId) {
                h.removed = true;
                break;
            }
        }
        compact();
    }

    bool hasSubscribers() const {
        for (auto& h : handlers_)
            if (!h->removed) return true;
        return false;
    }
    size_t subscriberCount() const {
        size_t n = 0;
        for (auto& h : handlers_) n += h->removed ? 0 : 1;
        return n;
    }
    void clear() {
        for (auto& h : handlers_) h->removed = true;
        compact();
    }

    // Calls every handler subscribed when the raise began, skipping those removed meanwhile.
    void operator()(Args... args) {
        raiseEach([](auto&& handler) { handler(); }, args...);
    }

    // Like a raise, but hands each handler to `run` as a callable `void()`, so the caller can
    // guard each one on its own (button clicks run every listener as its own handler).
    template <typename Run>
    void raiseEach(Run&& run, Args... args) {
        auto snapshot = handlers_;
        ++raising_;
        struct Done {
            Event* e;
            ~Done() {
                if (--e->raising_ == 0) e->compact();
            }
        } done{this};
        for (auto& h : snapshot)
            if (!h->removed) run([&] { h->binding.fn(args...); });
    }

  private:
    struct Entry {
        Binding binding;
        uint64_t token;
        bool removed = false;
    };

    uint64_t add(Binding b) {
        auto e = std::make_shared<Entry>();
        e->binding = std::move(b);
        e->token = ++nextToken_;
        handlers_.push_back(std::move(e));
        return nextToken_;
    }
    void compact() {
        if (raising_ > 0) return;
        std::erase_if(handlers_, [](auto& h) { return h->removed; });
    }

    std::vector<std::shared_ptr<Entry>> handlers_;
    uint64_t nextToken_ = 0;
    int raising_ = 0;
};

}  // namespace eng
