// The bench pictures: the panel, the switch lever and the rheostat knob.
#include "draw.h"

void DrawBenchPictures(const QString &)
{
}
