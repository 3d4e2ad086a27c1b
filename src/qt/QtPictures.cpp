/*
 * Makes the pictures the core draws and saves, in PNG, SVG or PDF. A PNG is drawn into a white
 * RGB32 image through CQtDC and encoded when finished. A PDF is drawn by a painter through
 * CQtVectorDC onto a QPdfWriter that writes into an in-memory buffer, and finishing ends the
 * painter and returns the buffer's bytes. SVG goes to CSvgPicture. The caller draws through DC()
 * and then calls Finish once.
 */
#include "qt/QtPictures.h"

#include "dialogs/AboutDlg.h"
#include "platform/SvgPicture.h"
#include "qt/PngEncoder.h"
#include "qt/QtDC.h"
#include "qt/QtVectorDC.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace
{

constexpr const char* PICTURE_TITLE = "Zorvantellique test";

std::string BytesOf(const QBuffer& buffer)
{
    return std::string(buffer.data().constData(), size_t(buffer.data().size()));
}

class CPngPicture : public IPicture
{
public:
    CPngPicture(int nWidth, int nHeight)
        : m_image(nWidth, nHeight, QImage::Format_RGB32), m_dc(&m_image)
    {
        m_image.fill(Qt::white);
    }
    // The image is null when it could not be allocated, for example for very large sizes.
    bool IsValid() const { return !m_image.isNull(); }
    CDC* DC() override { return &m_dc; }
    std::string Finish() override { return EncodePng(m_image); }

private:
    QImage m_image;
    CQtDC m_dc;
};

// A vector device writing into a buffer, a painter on it and the vector context on that.
class CVectorPicture : public IPicture
{
public:
    CVectorPicture() { m_buffer.open(QIODevice::WriteOnly); }
    QBuffer* Buffer() { return &m_buffer; }
    // Starts the drawing on the device, which writes into Buffer(); false when it cannot be
    // drawn on.
    bool Begin(std::unique_ptr<QPaintDevice> pDevice, int nWidth, int nHeight, bool bPrinting)
    {
        m_pDevice = std::move(pDevice);
        if (!m_painter.begin(m_pDevice.get()))
            return false;
        m_pDC = std::make_unique<CQtVectorDC>(&m_painter, nWidth, nHeight, bPrinting);
        return true;
    }
    CDC* DC() override { return m_pDC.get(); }
    std::string Finish() override
    {
        // The context is released before the painter ends, as in printing, so what it still holds
        // is drawn first. A painter that fails to end gives an empty result.
        m_pDC.reset();
        return m_painter.end() ? BytesOf(m_buffer) : std::string();
    }

private:
    // Destroyed in reverse: the painter ends before its device goes, the device before the
    // buffer it writes into.
    QBuffer m_buffer;
    std::unique_ptr<QPaintDevice> m_pDevice;
    QPainter m_painter;
    std::unique_ptr<CQtVectorDC> m_pDC;
};

std::unique_ptr<IPicture> CreatePdf()
{
    auto pPicture = std::make_unique<CVectorPicture>();
    // The writer writes into the picture's buffer, and after Begin the picture owns the writer.
    auto pWriter = std::make_unique<QPdfWriter>(pPicture->Buffer());
    pWriter->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                    QMarginsF(PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM),
                    QPageLayout::Millimeter));
    pWriter->setResolution(PDF_DPI);
    pWriter->setTitle(QString::fromLatin1(PICTURE_TITLE));
    pWriter->setCreator(QString::fromLatin1(VERSION_NAME));
    // The drawing size is the writer's paintable area in device pixels at PDF_DPI, not a size the
    // caller asked for.
    int nWidth = pWriter->width();
    int nHeight = pWriter->height();
    if (!pPicture->Begin(std::move(pWriter), nWidth, nHeight, true))
        return nullptr;
    return pPicture;
}

} // namespace

std::unique_ptr<IPicture> CQtPictureMaker::CreatePicture(EPictureFormat eFormat, int nWidth,
                                                         int nHeight)
{
    if (eFormat == EPictureFormat::Pdf)
        return CreatePdf();
    // The size is checked only after PDF, whose size comes from the page; zero or negative sizes
    // give no picture.
    if (nWidth < 1 || nHeight < 1)
        return nullptr;
    if (eFormat == EPictureFormat::Svg)
        return std::make_unique<CSvgPicture>(nWidth, nHeight, PICTURE_TITLE);
    auto pPng = std::make_unique<CPngPicture>(nWidth, nHeight);
    if (!pPng->IsValid())
        return nullptr;
    return pPng;
}
