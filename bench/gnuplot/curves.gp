# The graph zorvantellique --export draws of a test, as a gnuplot user would draw it from the
# program's CSV (wind, lift, drag, cd, l_d, one header row): lift and drag against the wind,
# with a grid, axis titles and a key. Loaded by png.gp, svg.gp and pdf.gp after the terminal.
# ARG1: the CSV; ARG2: the output file.
set output ARG2
set datafile separator ','
set key top left
set grid
set xlabel 'Wind Speed (KPH)'
set ylabel 'Force (kg)'
set xrange [0:140]
set yrange [0:8]
plot ARG1 every ::1 using 1:2 with lines linecolor rgb '#ff0000' title 'Lift', \
     ARG1 every ::1 using 1:3 with lines linecolor rgb '#0000ff' title 'Drag'
