// A picture inside a sunken 3D edge two pixels wide on each side; the bitmap
// fills the rest of the control.
#pragma once

#include "forms/Controls.h"

namespace forms
{

class FramedPicture : public Picture
{
    Q_OBJECT
  public:
    static constexpr int kEdgePixels = 2;

    FramedPicture(QWidget *parent, float left, float top, float width, float height,
                  const QPixmap &pixmap = {});

  protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace forms
