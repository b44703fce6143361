#pragma once

#include <QWidget>

#include <functional>

// A plain drawing surface whose owner paints it, like the paint boxes of the viewers'
// forms: each paint event calls OnPaint with a painter clipped to the area to repaint.
class PaintBox : public QWidget
{
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter &painter, const QRect &clip)>;

    explicit PaintBox(QWidget *parent, PaintHandler onPaint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintHandler OnPaint;
};
