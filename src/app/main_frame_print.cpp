// Printing, print preview and Export Picture. A page holds a title line and the map fitted to
// it, drawn from the map's shapes at the printer's resolution, landscape for the wide map, no
// order numbers; the drawn orders and their results only when "Print orders" is checked, the
// owners' colours only when their print option is. The exported picture is the map as the window
// shows it, at its zoom and in its colours.
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/printed_page.h"
#include "app/qt_text.h"
#include "game/file_io.h"

namespace envoy::qt {

void CMainFrame::PrintPage(QPrinter& printer) {
    QPainter painter(&printer);
    PaintPage(painter, QRectF(painter.viewport()), m_view, PageTitle(m_view, m_doc), m_printsOrders,
              m_printsColours ? MapColours::Owners : MapColours::Plain);
}

void CMainFrame::FilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(MapOrientation());
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted) {
        PrintPage(printer);
    }
}

void CMainFrame::FilePrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(MapOrientation());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintPage(*target); });
    // The toolkit's default size shows the page as a thumbnail; take over the main window's
    // place so that the map on the page can be read.
    preview.setGeometry(geometry());
    preview.exec();
}

// The picture goes to a .png file of its own, written whole or not at all: never over the game.
void CMainFrame::ExportPicture() {
    std::filesystem::path game = m_doc.PathName();
    const QString suggestion =
        game.empty() ? QDir(StartFolder(QString())).filePath(QStringLiteral("Untitled.png"))
                     : ToQtFileName(game.replace_extension(".png"));
    QString path = m_choosePictureFile
                       ? m_choosePictureFile(suggestion)
                       : QFileDialog::getSaveFileName(this, tr("Export Picture"), suggestion,
                                                      tr("PNG pictures (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".png");
    }
    const QImage picture = RenderMapPicture(
        m_view, std::max(1.0, m_mapView->Canvas()->Scale()), m_mapView->Canvas()->OrdersShown(),
        m_mapView->Canvas()->OwnerColours() ? MapColours::Owners : MapColours::Plain);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG") ||
        !WriteFileAtomically(FromQtFileName(path),
                             std::vector<std::uint8_t>(png.begin(), png.end()))) {
        QMessageBox::warning(this, ToQt(kMessageCaption),
                             tr("The picture could not be written to %1.").arg(path));
    }
}

}  // namespace envoy::qt
