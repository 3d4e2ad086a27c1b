# gnuplot -c png.gp RUN.CSV OUT.PNG: 1600 x 1000 pixels, as --export OUT.png --size 1600x1000.
set terminal pngcairo size 1600,1000
call 'curves.gp' ARG1 ARG2
