// Writes a full test, every slot 0 .. 1399 of the plausible run the graph benchmarks draw,
// metric so that the whole run is on the graph, as a test file: zrv-bench-run OUT.ZRV
#include "GraphScene.h"

#include "model/SafeSave.h"
#include "model/TestFileWriter.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zrv-bench-run OUT.ZRV\n");
        return 2;
    }
    InstallToolPlatform();
    CSceneView view;
    view.Graph().m_nUnits = 0;
    view.Graph().ClearRun();
    view.FillRun(0, LAST_SLOT - 1, 1.0, false);
    if (SaveReplacing(argv[1], FormatTestFile(view.Graph())) != ESaveResult::Saved)
    {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
