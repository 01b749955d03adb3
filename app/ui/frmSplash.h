#pragma once
// The splash window: product name, subtitle, version, platform, copyright,
// distributor, a note for HVAC professionals and the disclaimer, with the
// product picture and logos. A child window of the main window without a
// title bar; a click or a key closes it.

#include <QFrame>
#include <QImage>

class QLabel;

namespace cvn {

class frmSplash : public QFrame {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The load steps: language fonts, texts, size, the Japanese logo, the
    // English size, the product-address layout, and the program folder made
    // current. The placement in the main window is the main window's.
    void Form_Load();

    // The window's outer size in twips after loading (8265 x 6690, or
    // 8215 x 6730 with a library whose marker is ".").
    QSize outerSizeTwips() const { return m_outerTwips; }

    // The platform line: the name of the system the program runs on
    // ("Linux" here), the same in every language.
    static QString platformName();

    // The distributor picture stored with the window; the picture every
    // resource picture request gets when no language library is loaded.
    static QImage storedDistributorPicture();

signals:
    // The user clicked the window or pressed a key: it is to close.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* label(const char* name, int left, int top, int width, int height, const QFont& font);
    QLabel* image(const char* name, int left, int top, int width, int height, const QImage& picture);
    bool closesOnClick(QObject* element, bool doubleClick) const;

    QFrame* Frame1;
    QLabel *lblProductName, *lblSubtitle, *lblVersion, *lblPlatform, *lblCopyright, *lblDistributedBy;
    QLabel *distributorImage, *Image2, *Image1, *HarluneImage, *lblWarning, *lblDisclaimer;
    QLabel* lblCompany[6];
    QFrame* Line1;
    QSize m_outerTwips{8265, 6690};
};

} // namespace cvn
