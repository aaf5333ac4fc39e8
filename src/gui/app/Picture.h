#pragma once

#include <QFrame>
#include <QSvgRenderer>

// A picture drawn from an SVG, stretched to the widget, so it stays sharp
// at every size and screen scale.
class Picture : public QFrame
{
    Q_OBJECT
public:
    Picture(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer renderer_;
};
