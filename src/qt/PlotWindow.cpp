/*
 * A non-modal Plot dialog: a preset list, Y and X quantity boxes, log checkboxes, a note label and
 * a canvas. Refresh asks CLivePlot for the picture of the view under the chosen axes, sets the
 * note, and hands the picture to the canvas. The canvas passes it to CPlotImage at device size and
 * repaints only the rectangle that changed. The view's tick is registered in the constructor,
 * started on show, stopped on hide and removed in the destructor, so a hidden window does no work.
 */
#include "qt/PlotWindow.h"

#include "qt/Windows1252.h"
#include "view/CZRVView.h"
#include "view/Export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The preset list's first line, shown while the axes are not one of the presets.
constexpr const char* CHOOSE_TEXT = "Choose a plot...";
} // namespace

CPlotCanvas::CPlotCanvas(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("PlotCanvas"));
    // The image is drawn over the whole widget, so Qt need not erase the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

void CPlotCanvas::SetPicture(const CPlotPicture& picture)
{
    m_picture = picture;
    Show();
}

void CPlotCanvas::Show()
{
    const qreal dRatio = devicePixelRatioF();
    // For example, an 800 x 600 widget at ratio 1.5 gives a 1200 x 900 image.
    const QSize size = (QSizeF(this->size()) * dRatio).toSize();
    const std::optional<QRect> rcChanged = m_plot.Show(m_picture, size.width(), size.height());
    // When nothing changed, nothing is repainted.
    if (!rcChanged)
        return;
    // The device pixels changed, in the widget's coordinates, rounded outwards.
    update(QRectF(QPointF(rcChanged->topLeft()) / dRatio, QSizeF(rcChanged->size()) / dRatio)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void CPlotCanvas::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.setClipRegion(pEvent->region());
    // Device pixels one to one.
    const QImage& image = m_plot.Image();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
}

void CPlotCanvas::resizeEvent(QResizeEvent*)
{
    // A new size makes CPlotImage draw the whole page again at that size.
    Show();
}

CPlotWindow::CPlotWindow(CZRVView& view, QWidget* pParent)
    : QDialog(pParent), m_view(view), m_nTick(view.Ticks().Add([this](uint32_t) { Refresh(); }))
{
    setObjectName(QStringLiteral("Plot"));
    setWindowTitle(QStringLiteral("Plot"));
    setModal(false);

    m_pPreset = new QComboBox(this);
    m_pPreset->setObjectName(QStringLiteral("PlotPreset"));
    // Index 0 is the prompt, so preset i sits at index i + 1; OnPreset and fnChanged both rely on
    // this offset.
    m_pPreset->addItem(QString::fromLatin1(CHOOSE_TEXT));
    for (const CPlotPreset& preset : PlotPresets())
        m_pPreset->addItem(FromWindows1252(preset.m_pszName));
    m_pY = new QComboBox(this);
    m_pY->setObjectName(QStringLiteral("PlotY"));
    m_pX = new QComboBox(this);
    m_pX->setObjectName(QStringLiteral("PlotX"));
    // Both boxes list Quantities() in order, so a box index is an index into Quantities(). SetAxes
    // uses a quantity's enum value as that index.
    for (const CQuantityName& name : Quantities())
    {
        m_pY->addItem(FromWindows1252(name.m_pszTitle));
        m_pX->addItem(FromWindows1252(name.m_pszTitle));
    }
    m_pLogX = new QCheckBox(QStringLiteral("Log &X"), this);
    m_pLogY = new QCheckBox(QStringLiteral("Log &Y"), this);
    m_pNote = new QLabel(this);
    m_pCanvas = new CPlotCanvas(this);

    auto* pChoices = new QHBoxLayout;
    pChoices->addWidget(m_pPreset);
    pChoices->addSpacing(12);
    pChoices->addWidget(new QLabel(QStringLiteral("Y:"), this));
    pChoices->addWidget(m_pY);
    pChoices->addWidget(new QLabel(QStringLiteral("against X:"), this));
    pChoices->addWidget(m_pX);
    pChoices->addWidget(m_pLogX);
    pChoices->addWidget(m_pLogY);
    pChoices->addStretch();

    auto* pExport = new QPushButton(QStringLiteral("&Export..."), this);
    auto* pClose = new QPushButton(QStringLiteral("Close"), this);
    connect(pExport, &QPushButton::clicked, this, &CPlotWindow::OnExport);
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pNote);
    pButtons->addStretch();
    pButtons->addWidget(pExport);
    pButtons->addWidget(pClose);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(m_pCanvas, 1);
    pLayout->addLayout(pButtons);

    // Set before the signals are connected, so this selection causes no refresh of its own.
    SetAxes(PlotPresets().front().m_axes);
    m_pPreset->setCurrentIndex(1);
    // activated fires only on a user's choice, not on setCurrentIndex, so fnChanged setting the
    // box does not call OnPreset.
    connect(m_pPreset, &QComboBox::activated, this, &CPlotWindow::OnPreset);
    const auto fnChanged = [this] {
        // Axes chosen by hand are no preset, unless they are one.
        const CPlotAxes axes = Axes();
        // Zero (the prompt) when no preset matches; when several match, the last one wins.
        int nPreset = 0;
        for (size_t i = 0; i < PlotPresets().size(); ++i)
            if (PlotPresets()[i].m_axes == axes)
                nPreset = static_cast<int>(i) + 1;
        m_pPreset->setCurrentIndex(nPreset);
        Refresh();
    };
    connect(m_pY, &QComboBox::currentIndexChanged, this, fnChanged);
    connect(m_pX, &QComboBox::currentIndexChanged, this, fnChanged);
    connect(m_pLogX, &QCheckBox::toggled, this, fnChanged);
    connect(m_pLogY, &QCheckBox::toggled, this, fnChanged);
    // The first picture is drawn before the window is shown.
    Refresh();
}

CPlotWindow::~CPlotWindow()
{
    // Without this, the tick would call Refresh on a destroyed window.
    m_view.Ticks().Remove(m_nTick);
}

CPlotAxes CPlotWindow::Axes() const
{
    return {Quantities()[size_t(m_pY->currentIndex())].m_eQuantity,
            Quantities()[size_t(m_pX->currentIndex())].m_eQuantity, m_pLogX->isChecked(),
            m_pLogY->isChecked()};
}

void CPlotWindow::SetAxes(const CPlotAxes& axes)
{
    // One refresh for the four changes.
    const QSignalBlocker blockY(m_pY), blockX(m_pX), blockLogX(m_pLogX), blockLogY(m_pLogY);
    m_pY->setCurrentIndex(static_cast<int>(axes.m_eY));
    m_pX->setCurrentIndex(static_cast<int>(axes.m_eX));
    m_pLogX->setChecked(axes.m_bLogX);
    m_pLogY->setChecked(axes.m_bLogY);
}

void CPlotWindow::Refresh()
{
    // Update takes the runs as they are now and returns the picture CLivePlot keeps.
    const CPlotPicture& picture = m_live.Update(m_view, Axes());
    m_pNote->setText(QString::fromLatin1(DroppedNote(picture)));
    m_pCanvas->SetPicture(picture);
}

void CPlotWindow::OnPreset(int nIndex)
{
    // The prompt (index 0) or an out-of-range index leaves the axes as they are.
    if (nIndex < 1 || size_t(nIndex) > PlotPresets().size())
        return;
    SetAxes(PlotPresets()[size_t(nIndex) - 1].m_axes);
    // SetAxes blocks the boxes' signals, so the refresh has to be asked for here.
    Refresh();
}

void CPlotWindow::OnExport()
{
    const CPlotAxes axes = Axes();
    // The axes are captured at the click, and the export is made at the default picture size, not
    // the window's size.
    m_view.ExportWithDialog([this, axes](EExportFormat eFormat) {
        return m_view.PlotBytes(eFormat, axes, DEFAULT_PICTURE_WIDTH, DEFAULT_PICTURE_HEIGHT);
    });
}

void CPlotWindow::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // Refreshed before the tick starts, so the runs' changes made while hidden show at once.
    Refresh();
    m_view.Ticks().Start(m_nTick);
}

void CPlotWindow::hideEvent(QHideEvent* pEvent)
{
    // Stopped before the base hide, so no tick refreshes a hidden window.
    m_view.Ticks().Stop(m_nTick);
    QDialog::hideEvent(pEvent);
}
