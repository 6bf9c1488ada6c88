#pragma once
// The class named by a template's "logic": a behaviour on the template's root object whose fields
// the template fills by name. Entity logics and form logics derive from it.
#include "engine/scene/component.h"

namespace framework {

class TemplateBinder;

class TemplateLogic : public engine::Behaviour {
 public:
  /** Lists the fields a template may set, by name: b.Field("closeButton", closeButton). */
  virtual void Bind(TemplateBinder& /*b*/) {}
};

}  // namespace framework
