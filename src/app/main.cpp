/*
 * Creates the Qt application before the program, whose windows need it.
 */
#include "windows/Quindora.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quindora::Quindora program;
    return program.exec();
}
