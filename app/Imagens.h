#pragma once

#include <QPixmap>
#include <QSize>

// The window's two pictures, painted in code so that the program carries no image files.
// The header: the program's name beside a price-computing scale, on a blue band.
QPixmap ImagemCabecalho(QSize tamanho);
// The settings tab's background: a light field with a faint gear and scale.
QPixmap ImagemConfiguracoes(QSize tamanho);
