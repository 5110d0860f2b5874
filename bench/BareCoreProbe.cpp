// The yardstick of vesk-calc's start-up: a Qt Core process that starts its application and
// ends, with nothing of the program's own.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    return 0;
}
