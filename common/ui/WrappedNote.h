#pragma once
// A word-wrapped label that is never squeezed below the lines its text
// needs at the width its layout gives it: its minimum height follows that
// width. Until the layout has placed it, the width of its parent stands in.

#include <QLabel>

namespace cvn {

class WrappedNote : public QLabel {
public:
    explicit WrappedNote(const QString& text, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override; // as high as its lines, no more

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false; // resized by its layout since it was shown
};

} // namespace cvn
