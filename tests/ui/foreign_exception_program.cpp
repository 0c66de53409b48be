#include "platform/Program.h"
#include "platform/TApplication.h"

using platform::Application;

// The program's entry with a main block that throws something that is not a
// std::exception, as foreign code may.
int main(int argc, char *argv[])
{
    return platform::RunProgram(argc, argv, [] {
        Application->Initialize();
        throw 42;
    });
}
