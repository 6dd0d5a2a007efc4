#pragma once
// Handles to scene objects and components that know when their target has been destroyed.
// Each object owns a shared life token; destroying the object flips it, so a handle read
// afterwards raises MissingReferenceError instead of touching freed memory.
#include <memory>
#include <string>

#include "engine/Errors.h"

namespace fl {

struct LifeToken {
    bool alive = true;
};

// Base of everything a handle can point at.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    void markDestroyed() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.peek()), token_(other.token()) {}

    // True while the target exists.
    bool alive() const { return token_ && token_->alive; }
    explicit operator bool() const { return alive(); }
    // Set at some point, whatever its state now (a destroyed target still counts as set).
    bool assigned() const { return token_ != nullptr; }

    T& get() const {
        if (!token_) throw MissingReferenceError(std::string("reference not set: ") + typeName());
        if (!token_->alive)
            throw MissingReferenceError(std::string("reference to a destroyed ") + typeName());
        return *ptr_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

    // The target if alive, else nullptr; never raises.
    T* getOrNull() const { return alive() ? ptr_ : nullptr; }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    bool operator==(const Handle& o) const { return token_ == o.token_; }
    bool refersTo(const T* p) const { return alive() && ptr_ == p; }

    // For conversions between handle types only.
    T* peek() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    static const char* typeName() { return "object"; }
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace fl
