// The pictures of the main window's picture windows and of the About window.
#include "draw.h"

void DrawAppPictures(const QString &)
{
}
