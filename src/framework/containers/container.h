#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/containers/aspect.h"
#include "framework/utils/type_name.h"

namespace dravok::tavik::common::container {

// An object composed of named aspects. Without a key, an aspect goes by the name of its type.
class IContainer : public Object {
 public:
  // Both throw std::invalid_argument for a key that is taken.
  template <std::derived_from<IAspect> T>
  std::shared_ptr<T> AddAspect(const std::string& key = TypeName(typeid(T))) {
    return AddAspect(std::make_shared<T>(), key);
  }
  template <std::derived_from<IAspect> T>
  std::shared_ptr<T> AddAspect(std::shared_ptr<T> aspect, const std::string& key = TypeName(typeid(T))) {
    Add(key, aspect);
    return aspect;
  }

  // Null when there is none; throws std::bad_cast when it is no T.
  template <class T>
  std::shared_ptr<T> GetAspect(const std::string& key = TypeName(typeid(T))) const {
    const std::shared_ptr<IAspect> aspect = Find(key);
    const auto typed = std::dynamic_pointer_cast<T>(aspect);
    if (aspect && !typed) throw std::bad_cast();
    return typed;
  }

  // Whether there was one.
  template <class T>
  bool RemoveAspect(const std::string& key = TypeName(typeid(T))) {
    return Remove(key);
  }

  // In the order added. A copy, which stays safe to walk while aspects come and go.
  virtual std::vector<std::shared_ptr<IAspect>> Aspects() const = 0;

 private:
  virtual void Add(const std::string& key, std::shared_ptr<IAspect> aspect) = 0;
  virtual std::shared_ptr<IAspect> Find(const std::string& key) const = 0;
  virtual bool Remove(const std::string& key) = 0;
};

// The container that holds its aspects itself.
class Container : public IContainer {
 public:
  std::vector<std::shared_ptr<IAspect>> Aspects() const override { return aspectList; }

 private:
  void Add(const std::string& key, std::shared_ptr<IAspect> aspect) override;
  std::shared_ptr<IAspect> Find(const std::string& key) const override;
  bool Remove(const std::string& key) override;

  std::map<std::string, std::shared_ptr<IAspect>> aspects;
  std::vector<std::shared_ptr<IAspect>> aspectList;
};

}  // namespace dravok::tavik::common::container
