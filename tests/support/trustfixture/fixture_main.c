/* A program that loads a library of its own through its RUNPATH, as an
   installed program does: the elevation tests lay it out as an update
   helper and change who owns its pieces. It is run only to see that it
   loads. */
int velkora_trust_fixture_value(void);

int main(void)
{
    return velkora_trust_fixture_value() == 7 ? 0 : 1;
}
