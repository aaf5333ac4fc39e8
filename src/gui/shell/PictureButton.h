#pragma once

#include <QAbstractButton>

// A picture that is a button: Tab and a click reach it, Enter or Space
// presses it, and a screen reader hears a button with its name. The focus
// is drawn as a thick frame in the highlight colour.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QString &objectName, const QString &svgPath, QSize size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString svgPath_;
};
