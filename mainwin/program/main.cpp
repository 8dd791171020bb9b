#include "mainwin/SkarbProgram.h"

int main(int argc, char **argv)
{
    return SkarbMain(argc, argv);
}
