# gnuplot -c svg.gp RUN.CSV OUT.SVG: 1600 x 1000, as --export OUT.svg --size 1600x1000.
set terminal svg size 1600,1000
call 'curves.gp' ARG1 ARG2
