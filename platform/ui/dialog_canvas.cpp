// Static controls that a program draws into through the drawing layer: the control gets a backing image.
#include "platform/ui/dialog_internal.h"

#include "platform/canvas/window/canvas_window.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace platform::ui {

Result<std::unique_ptr<canvas::Canvas>> Dialog::controlCanvas(int id) {
    auto found = d->controlOf(id, "controlCanvas", {ControlKind::Static, ControlKind::Picture, ControlKind::Frame});
    if (!found)
        return found.failure();
    QWidget* control = (*found)->widget;
    canvas::CanvasWindow* picture = nullptr;
    for (QObject* child : control->children()) // the class has no meta-object: findChild cannot tell it by type
        if (auto* existing = dynamic_cast<canvas::CanvasWindow*>(child))
            picture = existing;
    if (!picture) {
        // The picture covers the control and follows its size.
        picture = new canvas::CanvasWindow(control);
        auto* fill = new QVBoxLayout(control);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(picture);
        picture->resize(control->size());
        // A window not shown yet would hear of its size only when shown; the image needs it now.
        QResizeEvent sized(control->size(), picture->size());
        QCoreApplication::sendEvent(picture, &sized);
        picture->show();
    }
    return picture->canvas();
}

} // namespace platform::ui
