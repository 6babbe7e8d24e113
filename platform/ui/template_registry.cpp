// The per-program table of dialog templates.
#include "platform/ui/template_registry.h"

#include "platform/ui/resource_name.h"

namespace platform::ui {
// insert_or_assign replaces any template already stored under the same key, so when two templates
// share a name, or names that resourceKey maps to one key, the one added last is kept.
void TemplateRegistry::add(DialogTemplate tmpl) {
    std::string key = resourceKey(tmpl.name);
    templates_.insert_or_assign(std::move(key), std::move(tmpl));
}

Result<const DialogTemplate*> TemplateRegistry::find(std::string_view name) const {
    auto it = templates_.find(resourceKey(name));
    if (it == templates_.end())
        return Error{"no dialog template named \"" + std::string(name) + "\""};
    return &it->second;
}

// A numeric id is looked up as its decimal text, so id 101 finds a template added under the name
// "101"; no other mapping from ids to names is made here.
Result<const DialogTemplate*> TemplateRegistry::find(int resourceId) const { return find(std::to_string(resourceId)); }

bool TemplateRegistry::contains(std::string_view name) const { return templates_.count(resourceKey(name)) != 0; }

TemplateRegistry& programTemplates() {
    static TemplateRegistry registry;
    return registry;
}

} // namespace platform::ui
