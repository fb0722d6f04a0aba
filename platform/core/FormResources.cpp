/*
 * Holds form texts in one process-wide map, keyed by name with letter case ignored, and fills a
 * component from the text registered under its class's name. Access to the map is under a mutex,
 * while a text is read through the returned pointer after the lock is released. A text must
 * therefore stay registered as long as a reader uses it.
 */
#include "platform/core/FormResources.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Reader.h"
#include "platform/core/SysUtils.h"

#include <map>
#include <mutex>

namespace platform {
namespace {

struct TNameLess {
  bool operator()(const std::string& A, const std::string& B) const { return CompareText(A, B) < 0; }
};

struct TResources {
  std::mutex Lock;
  // A std::map keeps the texts where they are, so a found pointer stays
  // valid while other resources are registered.
  std::map<std::string, std::string, TNameLess> Texts;
};

TResources& Resources() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static TResources Instance;
  return Instance;
}

} // namespace

void RegisterFormResource(std::string_view Name, std::string Text) {
  TResources& R = Resources();
  std::lock_guard Guard(R.Lock);
  // Registering a name again replaces its text in place.
  R.Texts[std::string(Name)] = std::move(Text);
}

void UnRegisterFormResource(std::string_view Name) {
  TResources& R = Resources();
  std::lock_guard Guard(R.Lock);
  R.Texts.erase(std::string(Name));
}

const std::string* FindFormResource(std::string_view Name) {
  TResources& R = Resources();
  std::lock_guard Guard(R.Lock);
  auto It = R.Texts.find(std::string(Name));
  return It == R.Texts.end() ? nullptr : &It->second;
}

void InitInheritedComponent(TComponent& Instance, const TClassInfo& Class) {
  const std::string* Text = FindFormResource(Class.Name());
  if (!Text) throw EResNotFound(Format(SResNotFound.Load(), {UpperCase(Class.Name())}));
  TReader Reader(*Text);
  Reader.SetFieldClass(&Class);
  Reader.ReadRootComponent(&Instance);
}

} // namespace platform
