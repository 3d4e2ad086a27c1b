# gnuplot -c pdf.gp RUN.CSV OUT.PDF: one A4 landscape page, as --export OUT.pdf.
set terminal pdfcairo size 29.7cm,21cm
call 'curves.gp' ARG1 ARG2
