// The dialog templates of a program, looked up by resource name without regard to case.
#pragma once

#include "platform/base/result.h"
#include "platform/ui/dialog_template.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace platform::ui {

class TemplateRegistry {
public:
    // Adds or replaces the template of `tmpl.name`.
    void add(DialogTemplate tmpl);

    // The template named `name` (case-insensitive; a numeric resource id is looked up as its decimal text).
    // An error names the missing template.
    Result<const DialogTemplate*> find(std::string_view name) const;
    Result<const DialogTemplate*> find(int resourceId) const;

    bool contains(std::string_view name) const;

private:
    std::map<std::string, DialogTemplate> templates_; // key: upper-case name
};

// The templates of this process; programs add theirs at start-up.
TemplateRegistry& programTemplates();

} // namespace platform::ui
