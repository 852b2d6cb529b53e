#!/usr/bin/env bash
# The LaTeX exports compile with xelatex and ctex and show the numbers the windows show:
# one exported document per window family (multi-data, fixed, series-block prediction,
# generation, relation, evaluation), the tables of all of them in one Chinese document and the English
# export of one, two compiles in all; the numbers are read back with pdftotext.
# Usage: latex_compile_test.sh RUNNER
set -uo pipefail
runner=$1
for tool in xelatex pdftotext; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-dependencies.sh installs texlive-xetex, texlive-latex-recommended, texlive-lang-chinese, poppler-utils)"
    exit 0
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat > "$work/exports.scenario" <<SCENARIO
key Ctrl+M
  message "注意：请在原始序列框中输入原始数据序列，输入时一个数据一行，且以回车结束"
  ask "请输入原始数据个数：" default "5" -> "6"
type m_gm11.Text4 "2.874\r\n3.278\r\n3.337\r\n3.390\r\n3.679\r\n3.85"
click m_gm11.Command1
export m_gm11 "$work/m_gm11.tex"
key Ctrl+J
paste four_gm11.Text1 "2.874\t3.278\t3.337\t3.390\n"
click four_gm11.Command1
export four_gm11 "$work/four_gm11.tex"
key Ctrl+Shift+D
type m_dgm11.Text4 "2, 3，4.5; 6.75\t10.125"
click m_dgm11.Command1
export m_dgm11 "$work/m_dgm11.tex"
menu foursjrelation
paste four_relation.Text1 "45.8\t43.4\t42.3\t41.9\n39.1\t41.6\t43.9\t44.9\n"
click four_relation.Option2
export four_relation "$work/four_relation.tex"
menu foursjbuffer
paste four_buffer.Text1 "4\t3\t2\t1\n"
click four_buffer.Option4
export four_buffer "$work/four_buffer.tex"
menu mevaluate
type m_evaluate.Matrix "地区,GDP,能耗,温度\r\nA,2,10,5\r\nB,4,30,7\r\nC,8,20,4"
type m_evaluate.Kinds "+ 成本 =6"
click m_evaluate.Critic
click m_evaluate.Run
export m_evaluate "$work/m_evaluate.tex"
language en
export m_gm11 "$work/english.tex"
SCENARIO
if ! "$runner" "$work/exports.scenario" > "$work/runner.out"; then
  cat "$work/runner.out"
  fail "the exports were not made"
  exit 1
fi

# Every family's document body in one document: its preamble is that of the exports.
{
  sed -n '1,/\\begin{document}/p' "$work/m_gm11.tex"
  for family in m_gm11 four_gm11 m_dgm11 four_relation four_buffer m_evaluate; do
    sed -n '/\\maketitle/,/\\end{document}/p' "$work/$family.tex" | sed '1d;$d'
    echo '\clearpage'
  done
  echo '\end{document}'
} > "$work/all.tex"

compiled() {
  (cd "$work" && xelatex -interaction=nonstopmode -halt-on-error "$1.tex" > "$1.out" 2>&1) ||
    { fail "$1.tex does not compile"; tail -20 "$work/$1.out"; return 1; }
  grep -q "Missing character" "$work/$1.log" && fail "$1.tex lacks glyphs: $(grep -m3 'Missing character' "$work/$1.log")"
  # A minus sign reads as U+2212 in the PDF.
  pdftotext -layout "$work/$1.pdf" - | sed 's/−/-/g' > "$work/$1.txt"
}

holds() {
  local name=$1; shift
  for number in "$@"; do
    grep -qF -- "$number" "$work/$name.txt" || fail "$name.pdf does not show $number"
  done
}

if compiled all; then
  # m_gm11's fit, parameters and checks; four_gm11's parameters; the discrete model's
  # parameters; the relational degree; the generated series.
  holds all 3.211809 -0.066191 -2.01925 -0.042905 3.02009 1.476684 0.997713 "x(k+1)= 73.263568exp( .042905*k)- 70.389568"
  holds all -190.836219 0.033514
  holds all 1.5 "X(k+1)=6*1.5^k-4"
  holds all 0.513477088948787
  holds all 累加生成 10
  holds all 模拟值、残差和相对误差 "0.042905" 模型方程
  # The evaluation's CRITIC weights and its scores to both ideals.
  holds all 0.452765 1.360399 "r+" "r-" "标准差 σ"
fi
if compiled english; then
  holds english "Simulated values, residuals and relative errors" 3.211809 -0.066191 "x(k+1)= 73.263568exp( .042905*k)- 70.389568"
fi
[ "$failures" -eq 0 ] && echo "the LaTeX exports compile and show the numbers"
exit $((failures > 0))
