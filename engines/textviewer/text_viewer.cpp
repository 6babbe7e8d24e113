// The suite's read-only text viewer.
#include "engines/textviewer/text_viewer.h"

#include "common/message_sink.h"
#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>

namespace engines {

platform::Result<QString> viewerText(const std::filesystem::path& file) {
    auto bytes = platform::readFileBytes(file);
    if (!bytes)
        return platform::Error{bytes.error()};
    QString text = platform::cp1252ToQString(*bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

std::unique_ptr<QPlainTextEdit> makeViewerWindow(const QString& caption, const QString& text) {
    auto window = std::make_unique<QPlainTextEdit>();
    window->setReadOnly(true);
    window->setLineWrapMode(QPlainTextEdit::NoWrap);
    window->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    window->setPlainText(text);
    window->setWindowTitle(caption);
    return window;
}

int runTextViewer(const platform::ui::ProgramArguments& arguments) {
    if (arguments.arguments.empty()) {
        common::showMessage("No file given");
        return 1;
    }
    const std::string& name = arguments.arguments.front();
    std::error_code ec;
    auto file = platform::resolveExisting(name, std::filesystem::current_path(ec));
    auto text = file ? viewerText(*file) : platform::Result<QString>(platform::Error{file.error()});
    if (!text) {
        common::showMessage(name + " not found");
        return 1;
    }
    auto window = makeViewerWindow(platform::cp1252ToQString(name), *text);
    window->showMaximized();
    return QApplication::exec();
}

} // namespace engines
