// The desktop's print dialog and the print preview.
#include "platform/ui/print_dialog.h"

#include "platform/base/qt/qt_text.h"
#include "platform/base/text_file.h"
#include "platform/ui/dialog.h"
#include "platform/ui/driver_hooks.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ui {

namespace {

// A name under which Qt, which opens its PDF file itself, reaches the very file behind `fd`: the process's own
// name for the descriptor, not a name in a folder that someone else could link elsewhere.
std::filesystem::path nameOfDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the file behind `fd` ends as a PDF file does: a job cut short by a full disk leaves it without its end.
bool endsAsPdf(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size < 8)
        return false;
    char tail[32] = {};
    const off_t length = std::min<off_t>(status.st_size, sizeof tail);
    if (::pread(fd, tail, static_cast<size_t>(length), status.st_size - length) != length)
        return false;
    return std::string_view(tail, static_cast<size_t>(length)).find("%%EOF") != std::string_view::npos;
}

} // namespace

PrinterChoice::PrinterChoice() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setColorMode(QPrinter::Color);
}

PrinterChoice::~PrinterChoice() = default;

bool PrinterChoice::exec(const Window* owner, const PrintDialogRequest& request) {
    QPrintDialog dialog(printer_.get(), owner ? owner->qtWidget() : nullptr);
    dialog.setWindowTitle(cp1252ToQString(request.caption));
    // Without a job's pages the program has chosen them itself, before this dialog.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.pages.has_value());
    if (request.pages) {
        dialog.setMinMax(request.pages->first, request.pages->last);
        printer_->setPrintRange(QPrinter::AllPages);
        printer_->setFromTo(request.pages->first, request.pages->last);
        printer_->setCopyCount(1);
    }
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (!request.note.empty()) {
        auto* note = new QLabel(cp1252ToQString(request.note));
        note->setWindowTitle(QObject::tr("Pages"));
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        note->setMargin(12);
        dialog.setOptionTabs({note});
    }
    if (auto answer = hooks::printDialogShown(dialog, *printer_, request.caption))
        return *answer;
    return dialog.exec() == QDialog::Accepted;
}

void PrinterChoice::setOrientation(PageOrientation orientation) {
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

PageRange PrinterChoice::chosenPages(const PageRange& all) const {
    if (printer_->printRange() != QPrinter::PageRange || printer_->fromPage() < 1)
        return all;
    const int first = std::clamp(printer_->fromPage(), all.first, all.last);
    const int last = std::clamp(std::max(printer_->toPage(), printer_->fromPage()), first, all.last);
    return {first, last};
}

int PrinterChoice::copiesToPrint() const {
    return printer_->supportsMultipleCopies() ? 1 : std::max(printer_->copyCount(), 1);
}

bool PrinterChoice::landscape() const {
    const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return page.width() > page.height();
}

std::optional<std::filesystem::path> PrinterChoice::outputFile() const {
    if (printer_->outputFormat() != QPrinter::PdfFormat || printer_->outputFileName().isEmpty())
        return std::nullopt;
    return std::filesystem::path(printer_->outputFileName().toStdString());
}

void PrinterChoice::setOutputFile(const std::filesystem::path& path) {
    printer_->setOutputFileName(QString::fromStdString(path.string()));
}

void PrinterChoice::choosePdfFile(const std::filesystem::path& path) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    setOutputFile(path);
}

std::unique_ptr<canvas::PrinterCanvas> PrinterChoice::beginJob() {
    target_ = outputFile();
    pdf_.reset();
    if (!target_)
        return std::make_unique<canvas::PrinterCanvas>(*printer_);
    // Qt writes the PDF file under a name it opens itself: it is given the new file the suite created, by its
    // descriptor, so that nothing planted in the target's folder is followed.
    pdf_ = std::make_unique<FileReplacement>(*target_);
    if (!pdf_->created())
        return std::make_unique<canvas::PrinterCanvas>(*printer_, pdf_->created());
    setOutputFile(nameOfDescriptor(pdf_->descriptor()));
    return std::make_unique<canvas::PrinterCanvas>(*printer_);
}

Status PrinterChoice::endJob(bool printed) {
    if (!target_)
        return {};
    const std::filesystem::path target = *target_;
    target_.reset();
    setOutputFile(target);
    const std::unique_ptr<FileReplacement> pdf = std::move(pdf_);
    if (!pdf->created())
        return pdf->created();
    if (!printed)
        return {};
    if (!endsAsPdf(pdf->descriptor()))
        return Error{"Cannot write " + target.string() + ": the file is incomplete"};
    return pdf->commit();
}

namespace {

// The preview: the pages as the printer gets them, zoom and page buttons, Print and Close.
class PreviewDialog final : public QDialog {
public:
    PreviewDialog(QPrinter& printer, QWidget* parent, const std::function<bool(canvas::PrinterCanvas&)>& paint)
        : QDialog(parent), paint_(paint) {
        preview_ = new QPrintPreviewWidget(&printer, this);
        QObject::connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
            // A failed job has shown its message; the preview shows what was drawn.
            canvas::PrinterCanvas canvas(*target);
            (void)paint_(canvas);
        });
        auto* bar = new QHBoxLayout;
        const auto addButton = [&](const QString& text, auto slot) {
            auto* button = new QToolButton(this);
            button->setText(text);
            QObject::connect(button, &QToolButton::clicked, this, slot);
            bar->addWidget(button);
        };
        addButton(tr("Previous page"), [this] { preview_->setCurrentPage(preview_->currentPage() - 1); });
        addButton(tr("Next page"), [this] { preview_->setCurrentPage(preview_->currentPage() + 1); });
        addButton(tr("Zoom in"), [this] { preview_->zoomIn(); });
        addButton(tr("Zoom out"), [this] { preview_->zoomOut(); });
        addButton(tr("Fit width"), [this] { preview_->fitToWidth(); });
        addButton(tr("Whole page"), [this] { preview_->fitInView(); });
        addButton(tr("Facing pages"), [this] { preview_->setViewMode(QPrintPreviewWidget::FacingPagesView); });
        addButton(tr("Single page"), [this] { preview_->setViewMode(QPrintPreviewWidget::SinglePageView); });
        bar->addStretch();
        auto* buttons = new QDialogButtonBox(this);
        QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
        buttons->addButton(QDialogButtonBox::Close);
        print->setDefault(true);
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        bar->addWidget(buttons);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(preview_, 1);
        resize(760, 900);
    }

    QPrintPreviewWidget& preview() { return *preview_; }

private:
    QPrintPreviewWidget* preview_ = nullptr;
    std::function<bool(canvas::PrinterCanvas&)> paint_;
};

} // namespace

PreviewResult showPrintPreview(const Window* owner, PrinterChoice& choice, const std::string& caption,
                               const std::function<bool(canvas::PrinterCanvas&)>& paint) {
    QPrinter& printer = choice.qtPrinter();
    // Without a printer of the desktop the preview shows the sheets of a PDF file.
    if (!printer.isValid())
        printer.setOutputFormat(QPrinter::PdfFormat);
    PreviewDialog dialog(printer, owner ? owner->qtWidget() : nullptr, paint);
    dialog.setWindowTitle(cp1252ToQString(caption));
    dialog.preview().updatePreview();
    if (auto answer = hooks::previewShown(dialog, dialog.preview().pageCount(), caption))
        return *answer ? PreviewResult::Print : PreviewResult::Closed;
    return dialog.exec() == QDialog::Accepted ? PreviewResult::Print : PreviewResult::Closed;
}

} // namespace platform::ui
