// The check every program's test runs on its dialog templates: each template of its file (every language) opens
// offscreen.
#pragma once

#include "platform/base/text_file.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"
#include "platform/ui/template_registry.h"
#include "platform/ui/testing/application.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform::ui::testing {

// The program's template file as the build lays it into the suite directory.
inline std::filesystem::path suiteTemplateFile(const ProgramDialogs& program) {
    return std::filesystem::path(SUITE_BUILD_DIR) / std::string(program.file);
}

inline void expectTemplatesServeProgram(const ProgramDialogs& program) {
    testApplication();
    const auto file = suiteTemplateFile(program);
    auto text = readFileBytes(file);
    ASSERT_TRUE(text) << text.error();
    auto entries = parseTemplateFile(*text);
    ASSERT_TRUE(entries) << file.string() << ", " << entries.error();

    TemplateRegistry registry;
    for (const TemplateFileEntry& entry : *entries)
        registry.add(entry.tmpl);

    for (const TemplateFileEntry& entry : *entries) {
        SCOPED_TRACE(std::string(program.file) + ": " + entry.tmpl.name);
        Dialog dialog(entry.tmpl.name, nullptr, &registry);
        const Status opened = dialog.createModeless();
        ASSERT_TRUE(opened) << opened.error();
        ASSERT_TRUE(dialog.isOpen());
        dialog.destroy();
        // The window goes with the next pass of the event loop, which a test may never reach.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace platform::ui::testing
