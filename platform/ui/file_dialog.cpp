// The file dialog over Qt's own (not the desktop's native) file dialog.
#include "platform/ui/file_dialog.h"

#include "platform/base/qt/qt_text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/driver_hooks.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace platform::ui {
namespace {

// Bytes pass through unsigned char, so Windows-1252 bytes above 127 never reach tolower or toupper
// as negative values.
std::string changeCase(std::string text, int (*change)(int)) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [change](unsigned char c) { return static_cast<char>(change(c)); });
    return text;
}

QString qtPath(const std::filesystem::path& path) { return QFile::decodeName(path.string().c_str()); }

} // namespace

std::vector<std::string> fileDialogFilters(const std::vector<FileDialogRequest::Filter>& filters) {
    std::vector<std::string> out;
    for (const FileDialogRequest::Filter& filter : filters) {
        std::vector<std::string> patterns;
        std::istringstream words(filter.patterns);
        // Each word yields its written, lower and upper forms, duplicates dropped in order.
        // "*.Dlp" gives "*.Dlp *.dlp *.DLP", while "*.dlp" gives just "*.dlp *.DLP".
        for (std::string word; words >> word;)
            for (const std::string& form : {word, changeCase(word, ::tolower), changeCase(word, ::toupper)})
                if (std::find(patterns.begin(), patterns.end(), form) == patterns.end())
                    patterns.push_back(form);
        // A filter whose patterns are blank matches every file.
        if (patterns.empty())
            patterns.push_back("*");
        // A name that shows its patterns already ("Formular (*.dlp)") shows them once.
        std::string name = filter.name;
        // A name ending in ")" is cut before its last "(" and the blanks before it, so "Formular
        // (*.dlp)" becomes "Formular" before the patterns are added.
        if (const std::size_t open = name.rfind('('); open != std::string::npos && name.back() == ')')
            name = name.substr(0, name.find_last_not_of(' ', open - (open > 0 ? 1 : 0)) + 1);
        std::string text = name + " (";
        for (std::size_t i = 0; i < patterns.size(); ++i)
            text += (i ? " " : "") + patterns[i];
        out.push_back(text + ")");
    }
    return out;
}

std::optional<FileDialogChoice> chooseFile(const Window* owner, const FileDialogRequest& request) {
    const bool save = request.mode == FileDialogRequest::Mode::Save;
    QFileDialog dialog(owner ? owner->qtWidget() : nullptr);
    // The non-native dialog has the Qt widgets that the sidebar and grid layout lookups below
    // change.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts only an existing file; save accepts any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.caption.empty())
        dialog.setWindowTitle(cp1252ToQString(request.caption));
    std::error_code error;
    // An empty path, a missing one, or a failing check (reported through `error`, not thrown)
    // falls back to the current directory.
    dialog.setDirectory(!request.directory.empty() && std::filesystem::is_directory(request.directory, error)
                            ? qtPath(request.directory)
                            : QDir::currentPath());
    QStringList filters;
    for (const std::string& filter : fileDialogFilters(request.filters))
        filters << cp1252ToQString(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (save && !request.defaultSuffix.empty())
        dialog.setDefaultSuffix(cp1252ToQString(request.defaultSuffix));
    // The places beside the files show their names in full.
    if (auto* places = dialog.findChild<QWidget*>("sidebar"))
        places->setMinimumWidth(120);
    if (!request.proposedName.empty())
        dialog.selectFile(cp1252ToQString(request.proposedName));

    QCheckBox* box = nullptr;
    // The check box is added only when the layout is a grid; otherwise the request's own state is
    // reported back.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !request.checkBox.empty()) {
        box = new QCheckBox(cp1252ToQString(request.checkBox), &dialog);
        box->setObjectName(kFileDialogCheckBoxName);
        box->setChecked(request.checked);
        // Placed in a new row under all others, spanning every column.
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    }

    std::optional<std::filesystem::path> chosen;
    // A driver's answer replaces exec entirely; its inner empty value means Cancel.
    if (auto answer = hooks::fileDialogShown(dialog)) {
        chosen = *answer;
    } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // encodeName turns the name back into local 8-bit file name bytes, the inverse of qtPath.
        chosen = std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
    }
    if (!chosen)
        return std::nullopt;
    // The dialog adds the suffix to a typed name; a scripted answer gets it here.
    if (save && !request.defaultSuffix.empty() && !chosen->has_extension())
        *chosen += "." + request.defaultSuffix;
    // Without a check box the result carries request.checked as given.
    return FileDialogChoice{*chosen, box ? box->isChecked() : request.checked};
}

} // namespace platform::ui
