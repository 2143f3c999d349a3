#include <cstdio>

int main()
{
    std::puts("olvapp");
    return 0;
}
