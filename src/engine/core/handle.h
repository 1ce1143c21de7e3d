#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace dravok {

class Node;

// Anything that a Handle can name and that can own listeners and timed work: nodes, components and singletons.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // The node that this object is or sits on, if any.
  virtual Node* HostNode() const { return nullptr; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<const void> life_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointer_type);

// A weak reference. It reads as empty once its target is destroyed, and throws when it is used empty. `T` may be only
// forward-declared where a handle is stored or passed on.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->life_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !life_.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life_.expired()) ThrowEmptyHandle(typeid(T*));
    return target_;
  }

  // The target as a `U`, or an empty handle when it is something else.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

// What a listener, tween or delayed call ends with. Pass `this`, a reference or a handle.
class Owner {
 public:
  Owner() = default;
  Owner(Object* object) : object_(object) {}
  Owner(Object& object) : object_(object) {}
  template <class T>
  Owner(const Handle<T>& object) : object_(object.Get()) {}

  // False once the object is destroyed, or its node has been asked to be.
  bool Alive() const;
  bool Is(const Object* object) const { return object_ == object; }
  // Whether the object is `root`, or sits on it or below it.
  bool Within(const Node& root) const;

 private:
  Handle<Object> object_;
};

}  // namespace dravok
