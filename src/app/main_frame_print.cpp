// Printing and print preview: one page, map pixels unscaled at screen resolution, no order
// numbers; the drawn orders only when "Print orders" is checked.
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/main_frame.h"
#include "map/qt/map_painter.h"
#include "map/qt/overlay_painter.h"

namespace envoy::qt {

void CMainFrame::PrintPage(QPrinter& printer) {
    QPainter painter(&printer);
    PaintMap(painter, m_view, PaintTarget::Printer);
    if (m_printsOrders) {
        PaintOrderOverlay(painter, m_view, PaintTarget::Printer);
    }
}

void CMainFrame::FilePrint() {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted) {
        PrintPage(printer);
    }
}

void CMainFrame::FilePrintPreview() {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintPage(*target); });
    // The toolkit's default size shows the page as a thumbnail; take over the main window's
    // place so that the map on the page can be read.
    preview.setGeometry(geometry());
    preview.exec();
}

}  // namespace envoy::qt
