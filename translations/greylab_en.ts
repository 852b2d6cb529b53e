<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>greylab 灰色系统建模</source>
        <translation>greylab grey system modelling</translation>
    </message>
    <message>
        <source>greylab 是灰色系统理论的桌面建模工具。它的模型与窗口：</source>
        <translation>greylab is a desktop modelling tool for grey system theory. Its models and windows:</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>版本号：V2.1  greylab contributors</source>
        <translation>Version V2.1  greylab contributors</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>只画出前%1组，每组前%2个</source>
        <translation>Only the first %1 groups are drawn, the first %2 bars of each</translation>
    </message>
    <message>
        <source>只画出前%1组</source>
        <translation>Only the first %1 groups are drawn</translation>
    </message>
    <message>
        <source>只画出最后%1组</source>
        <translation>Only the last %1 groups are drawn</translation>
    </message>
    <message>
        <source>%1（%2个溢出值未画出）</source>
        <translation>%1 (%2 overflowing values not drawn)</translation>
    </message>
    <message>
        <source>原始序列</source>
        <translation>Original sequence</translation>
    </message>
    <message>
        <source>模拟值</source>
        <translation>Simulated value</translation>
    </message>
    <message>
        <source>预测值</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>生成序列</source>
        <translation>Generated sequence</translation>
    </message>
</context>
<context>
    <name>Cluster</name>
    <message>
        <source>请输入对象个数：</source>
        <translation>Enter the number of objects:</translation>
    </message>
    <message>
        <source>请输入指标个数：</source>
        <translation>Enter the number of indicators:</translation>
    </message>
    <message>
        <source>请输入灰类个数：</source>
        <translation>Enter the number of grey classes:</translation>
    </message>
    <message>
        <source>请注意：</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>在文本框中输入各对象的各个指标，行代表对象，列代表指标，输入时各数据以“，”分隔，每行均以回车结束！用户亦可以在“word”中输入数据，贴到数据文本框中。</source>
        <translation>Type the indicators of each object into the text box: one row for each object, one column for each indicator, the values separated by commas and each row ended with Enter! The data may also be typed in a word processor and pasted into the data box.</translation>
    </message>
    <message>
        <source>请输入对第</source>
        <translation>Enter the requirement on indicator</translation>
    </message>
    <message>
        <source>个指标，第</source>
        <translation>, grey class</translation>
    </message>
    <message>
        <source>个灰类的要求：1，代表上限测度；2，代表适中测度；3，代表下限测度；4，代表典型测度</source>
        <translation>: 1 for the upper measure, 2 for the moderate measure, 3 for the lower measure, 4 for the typical measure</translation>
    </message>
    <message>
        <source>上限测度白化权函数：（A，B，B，B）</source>
        <translation>Whitenization weight function of the upper measure: (A, B, B, B)</translation>
    </message>
    <message>
        <source>适中测度白化权函数：（A，B，B，D）</source>
        <translation>Whitenization weight function of the moderate measure: (A, B, B, D)</translation>
    </message>
    <message>
        <source>下限测度白化权函数：（C，C，C，D）</source>
        <translation>Whitenization weight function of the lower measure: (C, C, C, D)</translation>
    </message>
    <message>
        <source>典型白化权函数：（A，B，C，D）</source>
        <translation>Typical whitenization weight function: (A, B, C, D)</translation>
    </message>
    <message>
        <source>请输入四个数据，数据用逗号隔开</source>
        <translation>Enter four values separated by commas</translation>
    </message>
    <message>
        <source>请输入第</source>
        <translation>Enter the weight of indicator</translation>
    </message>
    <message>
        <source>个指标的权重为：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>请输入指标数域的左延拓值</source>
        <translation>Enter the left extension value of the indicator&apos;s range</translation>
    </message>
    <message>
        <source>请输入指标数域的右延拓值</source>
        <translation>Enter the right extension value of the indicator&apos;s range</translation>
    </message>
    <message>
        <source>对象、指标和灰类个数太多，数据表过大，请重新输入！</source>
        <translation>Too many objects, indicators and grey classes: the data tables would be too large. Please enter them again!</translation>
    </message>
    <message>
        <source>因模型较复杂，只能处理三个灰类的情形！！</source>
        <translation>The model is complex: only the case of three grey classes can be handled!!</translation>
    </message>
</context>
<context>
    <name>ClusterDivision</name>
    <message>
        <source>请输入对第</source>
        <translation>For object</translation>
    </message>
    <message>
        <source>个对象，第</source>
        <translation>, indicator</translation>
    </message>
    <message>
        <source>个指标的灰类要求 </source>
        <translation>, the grey class requirement: </translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>个数，以用于划分灰类,这些数应将指标的取值范围分为</source>
        <translation> numbers that divide the grey classes; they divide the range of the indicator into</translation>
    </message>
    <message>
        <source>个区间,输入时，应用“，”将数隔开</source>
        <translation> intervals. Separate the numbers with commas</translation>
    </message>
</context>
<context>
    <name>ClusterResults</name>
    <message>
        <source>第</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>个对象属于第</source>
        <translation> belongs to grey class</translation>
    </message>
    <message>
        <source>灰类</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1：无法打开该文件。</source>
        <translation>%1: the file cannot be opened.</translation>
    </message>
    <message>
        <source>%1：文件中没有数据。</source>
        <translation>%1: the file holds no data.</translation>
    </message>
    <message>
        <source>%1：不是CSV、TSV或XLSX文件（含有二进制字节）。</source>
        <translation>%1: not a CSV, TSV or XLSX file (it holds binary bytes).</translation>
    </message>
    <message>
        <source>%1：不是CSV、TSV或XLSX文件（扩展名应为.csv、.tsv、.txt或.xlsx）。</source>
        <translation>%1: not a CSV, TSV or XLSX file (the name should end in .csv, .tsv, .txt or .xlsx).</translation>
    </message>
    <message>
        <source>%1：不是可读的XLSX工作簿。</source>
        <translation>%1: not a readable XLSX workbook.</translation>
    </message>
    <message>
        <source>%1：文件超出读取限制。</source>
        <translation>%1: the file is beyond the reading limits.</translation>
    </message>
    <message>
        <source>%1：单元格%2无法读取。</source>
        <translation>%1: cell %2 cannot be read.</translation>
    </message>
    <message>
        <source>%1：没有名为“%2”的工作表。</source>
        <translation>%1: no sheet named &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1：文件中没有数值序列。</source>
        <translation>%1: the file holds no numeric series.</translation>
    </message>
    <message>
        <source>%1：第%2行有%3个字段，而第一行有%4个。</source>
        <translation>%1: line %2 has %3 fields where the first line has %4.</translation>
    </message>
    <message>
        <source>%1：第%2行开始的引号到文件末尾仍未闭合。</source>
        <translation>%1: the quote opened on line %2 is not closed before the end of the file.</translation>
    </message>
    <message>
        <source>第%1行第%2列：“%3”不是数。</source>
        <translation>line %1, column %2: &quot;%3&quot; is not a number.</translation>
    </message>
    <message>
        <source>第%1行第%2列：序列中间的空单元格。</source>
        <translation>line %1, column %2: an empty field inside the series.</translation>
    </message>
    <message>
        <source>单元格%1：“%2”不是数。</source>
        <translation>cell %1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>单元格%1：序列中间的空单元格。</source>
        <translation>cell %1: an empty cell inside the series.</translation>
    </message>
    <message>
        <source>序列中没有数据。</source>
        <translation>the series holds no data.</translation>
    </message>
    <message>
        <source>%1至少需要%2个数据，该序列只有%3个。</source>
        <translation>%1 needs at least %2 data; the series has %3.</translation>
    </message>
    <message>
        <source>序列“%1”：%2</source>
        <translation>series &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>输入中没有序列“%1”。</source>
        <translation>the input holds no series &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1：无法写入该文件。</source>
        <translation>%1: the file cannot be written.</translation>
    </message>
    <message>
        <source>%1：文件已存在；请用--force覆盖它。</source>
        <translation>%1: the file exists; --force replaces it.</translation>
    </message>
    <message>
        <source>结果有%1行，超出一个工作表的行数；请用--format csv。</source>
        <translation>the results have %1 rows, more than a sheet holds; use --format csv.</translation>
    </message>
    <message>
        <source>已处理%1个序列…</source>
        <translation>%1 series done…</translation>
    </message>
    <message>
        <source>%1：按列读取时序列要到文件末尾才完整，读到的数都须存放在内存中；已读%2个数，再读下去约需%3 MB，而只有约%4 MB可用；请用--by rows逐行读取。</source>
        <translation>%1: read by columns, a series is whole only at the end of the file, so every number read is held in memory; after %2 numbers, reading on needs about %3 MB and about %4 MB is available; --by rows reads one row at a time.</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>个数不能是负数，请重新输入！</source>
        <translation>A count cannot be negative. Please enter it again!</translation>
    </message>
    <message>
        <source>个数必须是整数，请重新输入！</source>
        <translation>A count must be a whole number. Please enter it again!</translation>
    </message>
    <message>
        <source>个数太大（最多10000000个），请重新输入！</source>
        <translation>The count is too large (at most 10000000). Please enter it again!</translation>
    </message>
    <message>
        <source>预测步数必须是正整数，请重新输入！</source>
        <translation>The number of forecast steps must be a positive whole number. Please enter it again!</translation>
    </message>
    <message>
        <source>预测步数太大（最多10000000步），请重新输入！</source>
        <translation>Too many forecast steps (at most 10000000). Please enter it again!</translation>
    </message>
</context>
<context>
    <name>Decision</name>
    <message>
        <source>请输入事件个数：</source>
        <translation>Enter the number of events:</translation>
    </message>
    <message>
        <source>请输入对策个数：</source>
        <translation>Enter the number of countermeasures:</translation>
    </message>
    <message>
        <source>请输入目标个数：</source>
        <translation>Enter the number of objectives:</translation>
    </message>
    <message>
        <source>在文本框中输入</source>
        <translation>Type into the text box the effect samples of the</translation>
    </message>
    <message>
        <source>个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！</source>
        <translation> objectives: rows are events, columns are countermeasures! Separate the values with &quot;,&quot;, one row for each event!</translation>
    </message>
    <message>
        <source>请输入对第</source>
        <translation>Enter the requirement on objective</translation>
    </message>
    <message>
        <source>个目标的要求，上限测度输入1，下限测度输入2，适中效果测度输入3：</source>
        <translation>: 1 for the upper effect measure, 2 for the lower effect measure, 3 for the moderate effect measure:</translation>
    </message>
    <message>
        <source>除数为零！，请重新考虑效果测度！</source>
        <translation>Division by zero! Please reconsider the effect measure!</translation>
    </message>
    <message>
        <source>除数为零！,请重新考虑效果测度！</source>
        <translation>Division by zero! Please reconsider the effect measure!</translation>
    </message>
    <message>
        <source>权重输入有误！</source>
        <translation>The weights are not valid!</translation>
    </message>
    <message>
        <source>效果测度超出数值范围，请重新考虑效果样本值！</source>
        <translation>An effect measure is out of the range of numbers. Please reconsider the effect samples!</translation>
    </message>
    <message>
        <source>综合效果测度超出数值范围，请重新考虑权重！</source>
        <translation>A synthetic effect measure is out of the range of numbers. Please reconsider the weights!</translation>
    </message>
    <message>
        <source>效果样本值太多（事件个数×对策个数×目标个数最多1000000个），请重新输入！</source>
        <translation>Too many effect samples (events × countermeasures × objectives at most 1000000). Please enter them again!</translation>
    </message>
</context>
<context>
    <name>DecisionModerate</name>
    <message>
        <source>请输入第</source>
        <translation>Enter the moderate value of objective</translation>
    </message>
    <message>
        <source>个目标的适中值：</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>DecisionResults</name>
    <message>
        <source>请输入第</source>
        <translation>Consistent effect measure matrix of objective</translation>
    </message>
    <message>
        <source>个目标的一致效果测度矩阵：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>个事件的最优局势是：第</source>
        <translation>: the optimal situation is countermeasure</translation>
    </message>
    <message>
        <source>个对策,其值为</source>
        <translation>, its value is</translation>
    </message>
</context>
<context>
    <name>DecisionWeight</name>
    <message>
        <source>请输入第</source>
        <translation>Enter the weight of objective</translation>
    </message>
    <message>
        <source>个目标的权重：</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>请输入要进行几步预测：</source>
        <translation>How many steps to forecast:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>灰序列生成</source>
        <translation>Sequence Generation</translation>
    </message>
    <message>
        <source>灰色关联分析</source>
        <translation>Grey Relational Analysis</translation>
    </message>
    <message>
        <source>灰色聚类分析</source>
        <translation>Grey Clustering</translation>
    </message>
    <message>
        <source>灰色预测模型</source>
        <translation>Grey Prediction Models</translation>
    </message>
    <message>
        <source>灰色决策分析</source>
        <translation>Grey Decision</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>GM(1,1)模型</source>
        <translation>GM(1,1) Model</translation>
    </message>
    <message>
        <source>DGM模型</source>
        <translation>DGM Model</translation>
    </message>
    <message>
        <source>VERHULST模型</source>
        <translation>Verhulst Model</translation>
    </message>
    <message>
        <source>退出系统</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>main</source>
        <translation>greylab</translation>
    </message>
    <message>
        <source>四数据序列生成</source>
        <translation>Sequence Generation with 4 Data</translation>
    </message>
    <message>
        <source>五数据序列生成</source>
        <translation>Sequence Generation with 5 Data</translation>
    </message>
    <message>
        <source>六数据序列生成</source>
        <translation>Sequence Generation with 6 Data</translation>
    </message>
    <message>
        <source>多数据序列生成</source>
        <translation>Sequence Generation with m Data</translation>
    </message>
    <message>
        <source>多列数据序列灰色关联度</source>
        <translation>Grey Relational Degrees of Several Sequences</translation>
    </message>
    <message>
        <source>四数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 4 Data</translation>
    </message>
    <message>
        <source>五数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 5 Data</translation>
    </message>
    <message>
        <source>六数据序列广义关联度</source>
        <translation>Generalized Relational Degrees with 6 Data</translation>
    </message>
    <message>
        <source>灰色定权和变权聚类分析</source>
        <translation>Fixed-Weight and Variable-Weight Grey Clustering</translation>
    </message>
    <message>
        <source>四数据GM(1,1)</source>
        <translation>GM(1,1) with 4 Data</translation>
    </message>
    <message>
        <source>五数据GM(1,1)</source>
        <translation>GM(1,1) with 5 Data</translation>
    </message>
    <message>
        <source>六数据GM(1,1)</source>
        <translation>GM(1,1) with 6 Data</translation>
    </message>
    <message>
        <source>多数据GM(1,1)</source>
        <translation>GM(1,1) with m Data</translation>
    </message>
    <message>
        <source>四数据DGM</source>
        <translation>DGM with 4 Data</translation>
    </message>
    <message>
        <source>五数据DGM</source>
        <translation>DGM with 5 Data</translation>
    </message>
    <message>
        <source>六数据DGM</source>
        <translation>DGM with 6 Data</translation>
    </message>
    <message>
        <source>多数据DGM</source>
        <translation>DGM with m Data</translation>
    </message>
    <message>
        <source>四数据VERHULST</source>
        <translation>Verhulst with 4 Data</translation>
    </message>
    <message>
        <source>五数据VERHULST</source>
        <translation>Verhulst with 5 Data</translation>
    </message>
    <message>
        <source>六数据VERHULST</source>
        <translation>Verhulst with 6 Data</translation>
    </message>
    <message>
        <source>多数据VERHULST</source>
        <translation>Verhulst with m Data</translation>
    </message>
    <message>
        <source>单目标决策模型</source>
        <translation>Single-Objective Decision Model</translation>
    </message>
    <message>
        <source>关于....</source>
        <translation>About....</translation>
    </message>
    <message>
        <source>扩展模型</source>
        <translation>Extended Models</translation>
    </message>
    <message>
        <source>多指标综合评价</source>
        <translation>Multi-Criteria Evaluation</translation>
    </message>
    <message>
        <source>模型比较</source>
        <translation>Model Comparison</translation>
    </message>
</context>
<context>
    <name>MeanGeneration</name>
    <message>
        <source>请输入一个（0～1）的小数，此数的目的在于构造生成序列的第一个元素</source>
        <translation>Enter a decimal between 0 and 1; it is used to build the first element of the generated sequence</translation>
    </message>
    <message>
        <source>请输入0 或1，0 会使生成的序列强化，1会使生成的序列弱化</source>
        <translation>Enter 0 or 1: 0 strengthens the generated sequence, 1 weakens it</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>内存不足：这次的结果约需%1 MB内存，现在只有约%2 MB可用，请减少数据个数后再试！</source>
        <translation>Not enough memory: this result needs about %1 MB, and only about %2 MB are available. Please use fewer values and try again.</translation>
    </message>
</context>
<context>
    <name>ModelChecks</name>
    <message>
        <source>级比检验：区间(%1,%2)，σ最小%3，σ最大%4，通过</source>
        <translation>Level ratio test: interval (%1,%2), smallest σ %3, largest σ %4, passed</translation>
    </message>
    <message>
        <source>级比检验：区间(%1,%2)，σ最小%3，σ最大%4，未通过；平移x(k)+c后可通过，c&gt;%5</source>
        <translation>Level ratio test: interval (%1,%2), smallest σ %3, largest σ %4, failed; passes after the shift x(k)+c, c&gt;%5</translation>
    </message>
    <message>
        <source>级比偏差检验：最大|ρ(k)|=%1，%2</source>
        <translation>Level ratio deviation test: largest |ρ(k)|=%1, %2</translation>
    </message>
    <message>
        <source>达到较高要求</source>
        <translation>meets the higher requirement</translation>
    </message>
    <message>
        <source>达到一般要求</source>
        <translation>meets the general requirement</translation>
    </message>
    <message>
        <source>未达要求</source>
        <translation>does not meet the requirement</translation>
    </message>
    <message>
        <source>残差检验：平均相对误差%1%，%2</source>
        <translation>Residual test: mean relative error %1%, %2</translation>
    </message>
    <message>
        <source>关联度检验：ε=%1，%2</source>
        <translation>Relational degree test: ε=%1, %2</translation>
    </message>
    <message>
        <source>后验差检验：C=%1，P=%2，%3</source>
        <translation>Posterior variance test: C=%1, P=%2, %3</translation>
    </message>
    <message>
        <source>精度等级：%1</source>
        <translation>Precision grade: %1</translation>
    </message>
    <message>
        <source>一级</source>
        <translation>grade 1</translation>
    </message>
    <message>
        <source>二级</source>
        <translation>grade 2</translation>
    </message>
    <message>
        <source>三级</source>
        <translation>grade 3</translation>
    </message>
    <message>
        <source>四级</source>
        <translation>grade 4</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>overflow</translation>
    </message>
    <message>
        <source>无定义</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>模型检验</source>
        <translation>Model checks</translation>
    </message>
</context>
<context>
    <name>ModelComparison</name>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>拟合误差(%)</source>
        <translation>Fit MAPE (%)</translation>
    </message>
    <message>
        <source>留出误差(%)</source>
        <translation>Holdout MAPE (%)</translation>
    </message>
    <message>
        <source>留出均方根误差</source>
        <translation>Holdout RMSE</translation>
    </message>
    <message>
        <source>滚动误差(%)</source>
        <translation>Rolling MAPE (%)</translation>
    </message>
    <message>
        <source>后验差等级</source>
        <translation>Posterior-variance grade</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>需要因素序列</source>
        <translation>needs factor series</translation>
    </message>
    <message>
        <source>该模型至少需要%1个数据</source>
        <translation>the model needs at least %1 values</translation>
    </message>
    <message>
        <source>留出%1点后只剩%2个数据，该模型至少需要%3个</source>
        <translation>%1 points held out leave %2 values; the model needs at least %3</translation>
    </message>
    <message>
        <source>留出%1点后的拟合：%2</source>
        <translation>fit with %1 points held out: %2</translation>
    </message>
    <message>
        <source>（第%1个因素序列）</source>
        <translation> (factor series %1)</translation>
    </message>
    <message>
        <source>拟合值、预测值或误差超出数值范围，未参与排名</source>
        <translation>fitted values, forecasts or errors out of the range of numbers; not ranked</translation>
    </message>
    <message>
        <source>滚动预测%1个起点中有%2个失败：%3</source>
        <translation>rolling forecasts failed at %2 of %1 origins: %3</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>留出h=%1%2，滚动k=%3%4，预测H=%5%6</source>
        <translation>held out h=%1%2, rolling k=%3%4, forecast H=%5%6</translation>
    </message>
    <message>
        <source>（默认）</source>
        <translation> (default)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>平移比较：各模型对x(k)+%1建模，下面的拟合值、预测值和误差都已还原为原始数据。</source>
        <translation>Shifted comparison: the models were fitted to x(k)+%1; the fitted values, forecasts and errors below are of the data as typed.</translation>
    </message>
    <message>
        <source>推荐：%1%2：留出%3点平均相对误差%4%，为各模型最低</source>
        <translation>Recommended: %1%2: mean relative error on %3 held-out points %4%, the lowest of the models</translation>
    </message>
    <message>
        <source>推荐：%1%2：拟合平均相对误差%3%，为各模型最低</source>
        <translation>Recommended: %1%2: mean relative error of the fit %3%, the lowest of the models</translation>
    </message>
    <message>
        <source>用户选择：%1%2（第%3名）：留出%4点平均相对误差%5%</source>
        <translation>Your choice: %1%2 (rank %3): mean relative error on %4 held-out points %5%</translation>
    </message>
    <message>
        <source>用户选择：%1%2（第%3名）：拟合平均相对误差%4%</source>
        <translation>Your choice: %1%2 (rank %3): mean relative error of the fit %4%</translation>
    </message>
    <message>
        <source>用户选择：%1，未参与比较：%2</source>
        <translation>Your choice: %1, not compared: %2</translation>
    </message>
    <message>
        <source>；滚动一步预测误差%1%</source>
        <translation>; rolling one-step forecast error %1%</translation>
    </message>
    <message>
        <source>；后验差检验%1</source>
        <translation>; posterior-variance test %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>未留出数据（h=0），推荐仅依据拟合误差。</source>
        <translation>No data held out (h=0): the recommendation rests on the fit alone.</translation>
    </message>
    <message>
        <source>注意：最低的留出平均相对误差也超过10%，各模型对这些数据的预测都不好。</source>
        <translation>Note: even the lowest held-out error is above 10%: every model forecasts these data poorly.</translation>
    </message>
    <message>
        <source>注意：%1与%2的留出误差相差不到较小者的10%，两者之间的选择并不明确。</source>
        <translation>Note: the held-out errors of %1 and %2 differ by less than 10% of the smaller: the choice between them is weak.</translation>
    </message>
    <message>
        <source>注意：只有%1个数据（少于8个），据此选择模型不够可靠。</source>
        <translation>Note: only %1 values (fewer than 8): too few data for a trustworthy choice.</translation>
    </message>
    <message>
        <source>注意：级比检验未通过，见级比检验；可按“平移后比较”。</source>
        <translation>Note: the level-ratio test fails (see the level-ratio test); &quot;Compare Shifted&quot; may help.</translation>
    </message>
    <message>
        <source>没有模型能比较这些数据，原因见各行的备注。</source>
        <translation>No model can be compared on these data; each row&apos;s note says why.</translation>
    </message>
    <message>
        <source>级比区间：(%1,%2)</source>
        <translation>Level-ratio interval: (%1,%2)</translation>
    </message>
    <message>
        <source>平移后的数据x(k)+%1的级比区间：(%2,%3)</source>
        <translation>Level-ratio interval of the shifted data x(k)+%1: (%2,%3)</translation>
    </message>
    <message>
        <source>σ(%1)=%2	通过</source>
        <translation>σ(%1)=%2	passes</translation>
    </message>
    <message>
        <source>σ(%1)=%2	未通过</source>
        <translation>σ(%1)=%2	fails</translation>
    </message>
    <message>
        <source>级比检验通过。</source>
        <translation>The level-ratio test passes.</translation>
    </message>
    <message>
        <source>级比检验未通过：%1。</source>
        <translation>The level-ratio test fails: %1.</translation>
    </message>
    <message>
        <source>等%1处</source>
        <translation> and more, %1 in all</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>平移x(k)+c后可通过，c&gt;%1；“平移后比较”取c=%2。</source>
        <translation>It passes after the shift x(k)+c, c&gt;%1; &quot;Compare Shifted&quot; takes c=%2.</translation>
    </message>
    <message>
        <source>没有有限的平移量能使级比检验通过。</source>
        <translation>No finite shift makes the level-ratio test pass.</translation>
    </message>
    <message>
        <source>比较模型至少需要4个数据。</source>
        <translation>Comparing models needs at least 4 values.</translation>
    </message>
    <message>
        <source>留出点数h须为%1到%2之间的整数，请重新输入。</source>
        <translation>The held-out points h must be a whole number from %1 to %2. Please enter it again.</translation>
    </message>
    <message>
        <source>滚动起点数k须为%1到%2之间的整数，请重新输入。</source>
        <translation>The rolling origins k must be a whole number from %1 to %2. Please enter it again.</translation>
    </message>
    <message>
        <source>预测步数H须为%1到%2之间的整数，请重新输入。</source>
        <translation>The forecast steps H must be a whole number from %1 to %2. Please enter it again.</translation>
    </message>
    <message>
        <source>第%1个因素序列的数据个数与序列不同，须有%2个。</source>
        <translation>Factor series %1 has another number of values than the series: it must have %2.</translation>
    </message>
    <message>
        <source>没有标识为“%1”的模型。</source>
        <translation>There is no model with the id &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>比较已取消。</source>
        <translation>The comparison was cancelled.</translation>
    </message>
</context>
<context>
    <name>ModelEquation</name>
    <message>
        <source>离散GM(1,1)</source>
        <translation>Discrete GM(1,1)</translation>
    </message>
</context>
<context>
    <name>MultivariableModelWindow</name>
    <message>
        <source>，Xi为xi的累加序列</source>
        <translation>, Xi being the accumulated sequence of xi</translation>
    </message>
    <message>
        <source>数据太少：%1个序列时特征序列至少需要%2个数据，现有%3个。</source>
        <translation>Too few data: with %1 sequences the characteristic sequence needs at least %2 data, it has %3.</translation>
    </message>
    <message>
        <source>第%1行的因素序列只有%2个数据，少于特征序列的%3个。</source>
        <translation>The factor sequence of line %1 has only %2 data, fewer than the %3 of the characteristic sequence.</translation>
    </message>
    <message>
        <source>特征序列中有0或负数，该模型只能处理正数据。</source>
        <translation>The characteristic sequence holds 0 or a negative number; this model takes positive data only.</translation>
    </message>
    <message>
        <source>因素序列x%1（第%2行）中有0或负数，不能用GM(1,1)预测其未来值：请在该行末尾给出以后各步的值。</source>
        <translation>The factor sequence x%1 (line %2) holds 0 or a negative number, so GM(1,1) cannot forecast its future values: please give the values of the later steps at the end of that line.</translation>
    </message>
    <message>
        <source>因素序列x%1（第%2行）不能用GM(1,1)预测其未来值：请在该行末尾给出以后各步的值。</source>
        <translation>GM(1,1) cannot forecast the future values of the factor sequence x%1 (line %2): please give the values of the later steps at the end of that line.</translation>
    </message>
    <message>
        <source>因素未来值：</source>
        <translation>Future values of the factors:</translation>
    </message>
    <message>
        <source>x%1取自数据</source>
        <translation>x%1 from the data</translation>
    </message>
    <message>
        <source>x%1由GM(1,1)预测</source>
        <translation>x%1 forecast by GM(1,1)</translation>
    </message>
    <message>
        <source>x%1前%2步取自数据，其后由GM(1,1)预测</source>
        <translation>x%1 from the data for the first %2 steps, then forecast by GM(1,1)</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Prediction</name>
    <message>
        <source>时间响应函数x(k+1)=</source>
        <translation>Time response function x(k+1)=</translation>
    </message>
    <message>
        <source>时间响应函数x1(k+1)=</source>
        <translation>Time response function x1(k+1)=</translation>
    </message>
</context>
<context>
    <name>PredictionModel</name>
    <message>
        <source>离散GM(1,1)</source>
        <translation>Discrete GM(1,1)</translation>
    </message>
    <message>
        <source>离散灰色模型X(k+1)=β1·X(k)+β2</source>
        <translation>Discrete grey model X(k+1)=β1·X(k)+β2</translation>
    </message>
    <message>
        <source>分数阶FGM(1,1)</source>
        <translation>Fractional-order FGM(1,1)</translation>
    </message>
    <message>
        <source>分数阶累加GM(1,1)，阶数r可给定或自动选择，r=1即GM(1,1)</source>
        <translation>GM(1,1) on the fractional-order accumulation; order r given or chosen, r=1 is GM(1,1)</translation>
    </message>
    <message>
        <source>多变量GM(1,N)</source>
        <translation>Multivariable GM(1,N)</translation>
    </message>
    <message>
        <source>特征序列与因素序列的一阶N变量灰色模型</source>
        <translation>First-order grey model of a characteristic series and N-1 factor series</translation>
    </message>
    <message>
        <source>GM(0,N)</source>
        <translation>GM(0,N)</translation>
    </message>
    <message>
        <source>特征序列的累加对因素序列累加的线性灰色模型</source>
        <translation>Linear grey model of the accumulated characteristic series on the accumulated factors</translation>
    </message>
    <message>
        <source>NGBM(1,1)</source>
        <translation>NGBM(1,1)</translation>
    </message>
    <message>
        <source>非线性灰色伯努利模型，幂指数γ可给定或自动选择</source>
        <translation>Nonlinear grey Bernoulli model; power γ given or chosen</translation>
    </message>
    <message>
        <source>GM(1,1)</source>
        <translation>GM(1,1)</translation>
    </message>
    <message>
        <source>一阶单变量灰色模型，各步结果取6位小数</source>
        <translation>First-order one-variable grey model, every stage rounded to 6 decimals</translation>
    </message>
    <message>
        <source>DGM</source>
        <translation>DGM</translation>
    </message>
    <message>
        <source>x(k)-x(k-1)+a·x(k)=b的灰色模型，各步结果取6位小数</source>
        <translation>Grey model x(k)-x(k-1)+a·x(k)=b, every stage rounded to 6 decimals</translation>
    </message>
    <message>
        <source>灰色Verhulst模型</source>
        <translation>Grey Verhulst model</translation>
    </message>
    <message>
        <source>饱和状态的S形序列的灰色Verhulst模型，原始数据即作累加序列</source>
        <translation>Grey Verhulst model of S-shaped saturating series; the data are taken as the accumulated series</translation>
    </message>
    <message>
        <source>数据太少，不能建模。</source>
        <translation>Too few data to fit the model.</translation>
    </message>
    <message>
        <source>该模型需要因素序列。</source>
        <translation>The model needs factor series.</translation>
    </message>
    <message>
        <source>因素序列的数据少于特征序列。</source>
        <translation>A factor series has fewer data than the characteristic series.</translation>
    </message>
    <message>
        <source>序列中有0或负数，该模型只能处理正数据。</source>
        <translation>The series holds 0 or a negative number; the model takes positive data only.</translation>
    </message>
    <message>
        <source>方程组奇异或严重病态，不能应用该模型。</source>
        <translation>The equations are singular or badly ill-conditioned; the model cannot be applied.</translation>
    </message>
    <message>
        <source>模型的一个参数为0（或退化值），不能应用该模型。</source>
        <translation>A parameter of the model is 0 (or degenerate); the model cannot be applied.</translation>
    </message>
    <message>
        <source>γ=1时模型退化。</source>
        <translation>The model degenerates at γ=1.</translation>
    </message>
    <message>
        <source>计算结果超出数值范围，不能应用该模型。</source>
        <translation>The results leave the range of numbers; the model cannot be applied.</translation>
    </message>
    <message>
        <source>模型参数超出其范围或不是数字。</source>
        <translation>A model parameter is outside its range or not a number.</translation>
    </message>
    <message>
        <source>因素序列中有0或负数，不能用GM(1,1)预测其未来值。</source>
        <translation>A factor series holds 0 or a negative number: its future values cannot be forecast by GM(1,1).</translation>
    </message>
    <message>
        <source>因素序列不能用GM(1,1)预测其未来值。</source>
        <translation>A factor series cannot be continued by GM(1,1).</translation>
    </message>
    <message>
        <source>数据太多，该模型不能在合理的时间内计算。</source>
        <translation>Too many data for this model to be computed in reasonable time.</translation>
    </message>
    <message>
        <source>计算已取消。</source>
        <translation>The computation was cancelled.</translation>
    </message>
    <message>
        <source>背景值优化GM(1,1)</source>
        <translation>Background-optimised GM(1,1)</translation>
    </message>
    <message>
        <source>背景值z(k)=α·X(k)+(1-α)·X(k-1)的GM(1,1)，权重α可给定或自动选择，α=0.5即GM(1,1)</source>
        <translation>GM(1,1) with the background value z(k)=α·X(k)+(1-α)·X(k-1); the weight α is given or chosen automatically, α=0.5 is GM(1,1)</translation>
    </message>
    <message>
        <source>GM(2,1)</source>
        <translation>GM(2,1)</translation>
    </message>
    <message>
        <source>二阶单变量灰色模型，适于振荡或S形序列</source>
        <translation>Second-order single-variable grey model, for oscillating or S-shaped sequences</translation>
    </message>
    <message>
        <source>灰色马尔可夫GM(1,1)</source>
        <translation>Grey Markov GM(1,1)</translation>
    </message>
    <message>
        <source>按相对残差的状态及其马尔可夫链修正的GM(1,1)，状态数s可给定（2～6）</source>
        <translation>GM(1,1) corrected by the states of its relative residuals and their Markov chain; the number of states s may be given (2 to 6)</translation>
    </message>
    <message>
        <source>时间幂次TPGM(1,1)</source>
        <translation>Time-power TPGM(1,1)</translation>
    </message>
    <message>
        <source>x(k)+a·z(k)=b·k^α+c的时间幂次灰色模型，幂次α可给定或自动选择</source>
        <translation>The time-power grey model x(k)+a·z(k)=b·k^α+c; the power α is given or chosen automatically</translation>
    </message>
    <message>
        <source>各相对残差全部相等，不能划分状态。</source>
        <translation>All relative residuals are equal: no states can be told apart.</translation>
    </message>
    <message>
        <source>预测步数太多，该模型不能在合理的时间内精确计算。</source>
        <translation>Too many forecast steps: this model cannot compute them exactly in a reasonable time.</translation>
    </message>
</context>
<context>
    <name>Relation</name>
    <message>
        <source>请输入有几组数据(几行）：</source>
        <translation>Enter the number of data groups (rows):</translation>
    </message>
    <message>
        <source>请输入每组数据有几个观测值（几列）：</source>
        <translation>Enter the number of observations in each group (columns):</translation>
    </message>
    <message>
        <source>数据组数太多（最多32767组），请重新输入！</source>
        <translation>Too many data groups (at most 32767). Please enter them again!</translation>
    </message>
    <message>
        <source>数据太多（组数与观测值个数之积最多10000000），请重新输入！</source>
        <translation>Too many data (groups × observations at most 10000000). Please enter them again!</translation>
    </message>
</context>
<context>
    <name>RelationResults</name>
    <message>
        <source>关联度均为1</source>
        <translation>All relational degrees are 1</translation>
    </message>
    <message>
        <source>关联系数为：<byte value="xd"/>
</source>
        <translation>Relational coefficients:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色关联度：<byte value="xd"/>
</source>
        <translation>Grey relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色绝对关联度：<byte value="xd"/>
</source>
        <translation>Grey absolute relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>灰色相对关联度：<byte value="xd"/>
</source>
        <translation>Grey relative relational degrees:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>综合关联度<byte value="xd"/>
</source>
        <translation>Grey synthetic relational degrees<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>图形</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>（共%1行，此处列出前%2行；全部数据见CSV、XLSX或HTML导出）</source>
        <translation>(%1 rows in all, the first %2 listed here; the CSV, XLSX or HTML export holds every row)</translation>
    </message>
    <message>
        <source>模型方程</source>
        <translation>Model equations</translation>
    </message>
    <message>
        <source>残差图</source>
        <translation>Residual plot</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>请在原始序列框中输入原始数据，一行一个数据，每行以回车结束！</source>
        <translation>Type the original data into the original sequence box, one value a line, each line ended with Enter!</translation>
    </message>
    <message>
        <source>请输入原始序列的数据个数：</source>
        <translation>Enter the number of data of the original sequence:</translation>
    </message>
    <message>
        <source>注意：请在原始序列框中输入原始数据序列，输入时一个数据一行，且以回车结束</source>
        <translation>Note: type the original data sequence into the original sequence box, one value a line, each line ended with Enter</translation>
    </message>
    <message>
        <source>请输入原始数据个数：</source>
        <translation>Enter the number of original data:</translation>
    </message>
    <message>
        <source>应用GM系列预测模型必须有4个以上的数据！</source>
        <translation>The GM prediction models need at least 4 data!</translation>
    </message>
</context>
<context>
    <name>SeriesBlockModelWindow</name>
    <message>
        <source>模型参数</source>
        <translation>Model parameters</translation>
    </message>
    <message>
        <source>模拟值、残差和相对误差</source>
        <translation>Simulated values, residuals and relative errors</translation>
    </message>
    <message>
        <source>平均相对误差和时间响应函数</source>
        <translation>Mean relative error and time response function</translation>
    </message>
    <message>
        <source>预测值</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>预测步数</source>
        <translation>Forecast steps</translation>
    </message>
    <message>
        <source>建模计算</source>
        <translation>Build the Model</translation>
    </message>
    <message>
        <source>预测</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>时间响应函数</source>
        <translation>Time response function</translation>
    </message>
    <message>
        <source>第%1行第%2列的“%3”不是数字，请改正后再计算。</source>
        <translation>&quot;%3&quot; at line %1, column %2 is not a number. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>第%1行第%2列缺少数值，请改正后再计算。</source>
        <translation>A value is missing at line %1, column %2. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>第%1行第%2列的“%3”超出数值范围，请改正后再计算。</source>
        <translation>&quot;%3&quot; at line %1, column %2 is out of the range of numbers. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>请在数据框中输入数据。</source>
        <translation>Please type the data into the data box.</translation>
    </message>
    <message>
        <source>该模型只用一个序列：请输入一行数据，或每行一个数据。</source>
        <translation>This model uses one sequence: please type one line of data, or one value a line.</translation>
    </message>
    <message>
        <source>预测步数须为1到1000000之间的整数，请重新输入。</source>
        <translation>The forecast steps must be a whole number from 1 to 1000000. Please enter them again.</translation>
    </message>
    <message>
        <source>数据太多，内存不足，未能计算。</source>
        <translation>Too many data: out of memory, nothing was computed.</translation>
    </message>
    <message>
        <source>数据太少，不能建模。</source>
        <translation>Too few data to build a model.</translation>
    </message>
    <message>
        <source>请在特征序列下面每行输入一个因素序列。</source>
        <translation>Please type one factor sequence a line below the characteristic sequence.</translation>
    </message>
    <message>
        <source>因素序列的数据少于特征序列。</source>
        <translation>A factor sequence has fewer data than the characteristic sequence.</translation>
    </message>
    <message>
        <source>序列中有0或负数，该模型只能处理正数据。</source>
        <translation>The sequence holds 0 or a negative number; this model takes positive data only.</translation>
    </message>
    <message>
        <source>方程组奇异或严重病态，不能应用该模型！</source>
        <translation>The equations are singular or badly ill-conditioned: the model cannot be applied!</translation>
    </message>
    <message>
        <source>a=0，不能应用该模型！</source>
        <translation>a=0: the model cannot be applied!</translation>
    </message>
    <message>
        <source>γ=1时模型退化，请输入不等于1的γ。</source>
        <translation>With γ=1 the model degenerates. Please enter a γ other than 1.</translation>
    </message>
    <message>
        <source>计算结果超出数值范围，不能应用该模型！</source>
        <translation>The results are out of the range of numbers: the model cannot be applied!</translation>
    </message>
    <message>
        <source>数据文件的每一列读作一个序列（%1个序列，每个%2个数据）。</source>
        <translation>Each column of the data file is read as one sequence (%1 sequences of %2 data each).</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>平均相对误差</source>
        <translation>Mean relative error</translation>
    </message>
    <message>
        <source>模拟值</source>
        <translation>Simulated value</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>相对误差(%)</source>
        <translation>Relative error (%)</translation>
    </message>
    <message>
        <source>时间响应函数%1</source>
        <translation>Time response function: %1</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>灰色聚类</source>
        <translation>Grey Clustering</translation>
    </message>
    <message>
        <source>样本值(行代表对象，列代表指标）：</source>
        <translation>Samples (rows are objects, columns are indicators):</translation>
    </message>
    <message>
        <source>聚类类型：</source>
        <translation>Clustering method:</translation>
    </message>
    <message>
        <source>定权聚类</source>
        <translation>Fixed-weight clustering</translation>
    </message>
    <message>
        <source>变权聚类</source>
        <translation>Variable-weight clustering</translation>
    </message>
    <message>
        <source>三角白化权聚类</source>
        <translation>Triangular whitenization weight clustering</translation>
    </message>
    <message>
        <source>灰色聚类系数矩阵：</source>
        <translation>Grey clustering coefficient matrix:</translation>
    </message>
    <message>
        <source>聚类结论：</source>
        <translation>Clustering conclusion:</translation>
    </message>
    <message>
        <source>聚类系数超出了数的表示范围，请检查样本值、白化权函数和权重！</source>
        <translation>The clustering coefficients are out of the range of numbers. Please check the samples, the whitenization weight functions and the weights!</translation>
    </message>
    <message>
        <source>对象%1</source>
        <translation>Object %1</translation>
    </message>
    <message>
        <source>第%1灰类</source>
        <translation>Grey class %1</translation>
    </message>
    <message>
        <source>单目标决策</source>
        <translation>Single-Objective Decision</translation>
    </message>
    <message>
        <source>效果样本值（n×m×s):</source>
        <translation>Effect samples (n×m×s):</translation>
    </message>
    <message>
        <source>一致效果测度矩阵：</source>
        <translation>Consistent effect measure matrices:</translation>
    </message>
    <message>
        <source>综合效果测度矩阵</source>
        <translation>Synthetic effect measure matrix</translation>
    </message>
    <message>
        <source>最优局势</source>
        <translation>Optimal situations</translation>
    </message>
    <message>
        <source>事件%1</source>
        <translation>Event %1</translation>
    </message>
    <message>
        <source>对策%1</source>
        <translation>Countermeasure %1</translation>
    </message>
    <message>
        <source>四数据序列生成</source>
        <translation>Sequence Generation with 4 Data</translation>
    </message>
    <message>
        <source>紧邻均值</source>
        <translation>Adjacent mean</translation>
    </message>
    <message>
        <source>五数据序列生成</source>
        <translation>Sequence Generation with 5 Data</translation>
    </message>
    <message>
        <source>均值生成</source>
        <translation>Mean generation</translation>
    </message>
    <message>
        <source>六数据序列生成</source>
        <translation>Sequence Generation with 6 Data</translation>
    </message>
    <message>
        <source>原始数据序列</source>
        <translation>Original data sequence</translation>
    </message>
    <message>
        <source>算子选择</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>生成序列</source>
        <translation>Generated sequence</translation>
    </message>
    <message>
        <source>生成序列的数值超出了数的表示范围，请检查原始数据！</source>
        <translation>The values of the generated sequence are out of the range of numbers. Please check the original data!</translation>
    </message>
    <message>
        <source>正在生成序列……</source>
        <translation>Generating the sequence…</translation>
    </message>
    <message>
        <source>弱化算子</source>
        <translation>Weakening buffer operator</translation>
    </message>
    <message>
        <source>强化算子</source>
        <translation>Strengthening buffer operator</translation>
    </message>
    <message>
        <source>均值</source>
        <translation>mean generation</translation>
    </message>
    <message>
        <source>累加生成</source>
        <translation>Accumulating generation</translation>
    </message>
    <message>
        <source>累加</source>
        <translation>accumulating generation operator</translation>
    </message>
    <message>
        <source>累减生成</source>
        <translation>Inverse accumulating generation</translation>
    </message>
    <message>
        <source>累减</source>
        <translation>inverse accumulating generation operator</translation>
    </message>
    <message>
        <source>多数据序列生成</source>
        <translation>Sequence Generation with m Data</translation>
    </message>
    <message>
        <source>a、b及b/a</source>
        <translation>a, b and b/a</translation>
    </message>
    <message>
        <source>平均相对误差及时间响应函数</source>
        <translation>Mean relative error and time response function</translation>
    </message>
    <message>
        <source>不能应用GM建模！</source>
        <translation>GM modelling cannot be applied!</translation>
    </message>
    <message>
        <source>a=0,该数据序列不能进行GM建模！</source>
        <translation>a=0: this data sequence cannot be modelled with GM!</translation>
    </message>
    <message>
        <source>四数据DGM</source>
        <translation>DGM with 4 Data</translation>
    </message>
    <message>
        <source>第1,2，3，4，5步预测值</source>
        <translation>Forecasts of steps 1, 2, 3, 4, 5</translation>
    </message>
    <message>
        <source>五数据DGM</source>
        <translation>DGM with 5 Data</translation>
    </message>
    <message>
        <source>第1，2，3，4，5步预测值</source>
        <translation>Forecasts of steps 1, 2, 3, 4, 5</translation>
    </message>
    <message>
        <source>不能够应用GM模型</source>
        <translation>The GM model cannot be applied</translation>
    </message>
    <message>
        <source>六数据DGM</source>
        <translation>DGM with 6 Data</translation>
    </message>
    <message>
        <source>平均相对误差及时间响应式</source>
        <translation>Mean relative error and time response</translation>
    </message>
    <message>
        <source>四数据GM(1,1)</source>
        <translation>GM(1,1) with 4 Data</translation>
    </message>
    <message>
        <source>a、b和b/a</source>
        <translation>a, b and b/a</translation>
    </message>
    <message>
        <source>五数据GM（1，1）</source>
        <translation>GM(1,1) with 5 Data</translation>
    </message>
    <message>
        <source>a=0，此序列不满足GM建模条件！</source>
        <translation>a=0: this sequence does not meet the conditions of GM modelling!</translation>
    </message>
    <message>
        <source>六数据GM11</source>
        <translation>GM(1,1) with 6 Data</translation>
    </message>
    <message>
        <source>a=0，该序列不适宜用GM模型！</source>
        <translation>a=0: the GM model does not suit this sequence!</translation>
    </message>
    <message>
        <source>原始序列：</source>
        <translation>Original sequence:</translation>
    </message>
    <message>
        <source>模拟值、残差和相对误差</source>
        <translation>Simulated values, residuals and relative errors</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>新陈代谢</source>
        <translation>Metabolism</translation>
    </message>
    <message>
        <source>数据应为非负！！</source>
        <translation>The data must not be negative!!</translation>
    </message>
    <message>
        <source>计算结果超出数值范围，该序列不能建模预测！</source>
        <translation>The results are out of the range of numbers: this sequence cannot be modelled and forecast!</translation>
    </message>
    <message>
        <source>四数据verhulst</source>
        <translation>Verhulst with 4 Data</translation>
    </message>
    <message>
        <source>五数据verhulst</source>
        <translation>Verhulst with 5 Data</translation>
    </message>
    <message>
        <source>六数据verhulst</source>
        <translation>Verhulst with 6 Data</translation>
    </message>
    <message>
        <source>m个数据GM</source>
        <translation>GM(1,1) with m Data</translation>
    </message>
    <message>
        <source>平均相对误差和时间响应函数</source>
        <translation>Mean relative error and time response function</translation>
    </message>
    <message>
        <source>第2，3，4，5，...步预测</source>
        <translation>Forecasts of steps 2, 3, 4, 5, ...</translation>
    </message>
    <message>
        <source>建模计算</source>
        <translation>Build the Model</translation>
    </message>
    <message>
        <source>预测</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>GM序列预测模型不能处理0数据！</source>
        <translation>The GM prediction models cannot take data of 0!</translation>
    </message>
    <message>
        <source>请首先计算建模！</source>
        <translation>Please build the model first!</translation>
    </message>
    <message>
        <source>m个数据DGM</source>
        <translation>DGM with m Data</translation>
    </message>
    <message>
        <source>平均相对误差及时间响应</source>
        <translation>Mean relative error and time response</translation>
    </message>
    <message>
        <source>第1,2，3，4，5......步预测</source>
        <translation>Forecasts of steps 1, 2, 3, 4, 5......</translation>
    </message>
    <message>
        <source>GM序列预测模型不能处理原始序列中含0的数据！</source>
        <translation>The GM prediction models cannot take an original sequence that holds a 0!</translation>
    </message>
    <message>
        <source>a=0,该模型不适宜用DGM模型！</source>
        <translation>a=0: the DGM model does not suit this sequence!</translation>
    </message>
    <message>
        <source>请首先建立模型！</source>
        <translation>Please build the model first!</translation>
    </message>
    <message>
        <source>预测值超出数值范围，请减少预测步数！</source>
        <translation>The forecasts are out of the range of numbers. Please forecast fewer steps!</translation>
    </message>
    <message>
        <source>m个数据verhulst</source>
        <translation>Verhulst with m Data</translation>
    </message>
    <message>
        <source>第1,2，3，4，5......步预测值</source>
        <translation>Forecast values of steps 1, 2, 3, 4, 5......</translation>
    </message>
    <message>
        <source>数据预测</source>
        <translation>Forecast Data</translation>
    </message>
    <message>
        <source>a=0,该模型不适宜用Verhulst模型！</source>
        <translation>a=0: the Verhulst model does not suit this sequence!</translation>
    </message>
    <message>
        <source>请首先建立数学模型！</source>
        <translation>Please build the mathematical model first!</translation>
    </message>
    <message>
        <source>应用Verhulst模型必须有3个以上的数据！</source>
        <translation>The Verhulst model needs at least 3 data!</translation>
    </message>
    <message>
        <source>a、b</source>
        <translation>a, b</translation>
    </message>
    <message>
        <source>系统特征序列：</source>
        <translation>System characteristic sequence:</translation>
    </message>
    <message>
        <source>系统行为序列：</source>
        <translation>System behaviour sequence:</translation>
    </message>
    <message>
        <source>关联度类</source>
        <translation>Relational degree</translation>
    </message>
    <message>
        <source>特征与某个行为序列的关联度</source>
        <translation>Degree of the characteristic and a behaviour sequence</translation>
    </message>
    <message>
        <source>绝对关联度</source>
        <translation>Absolute degree</translation>
    </message>
    <message>
        <source>相对关联度</source>
        <translation>Relative degree</translation>
    </message>
    <message>
        <source>综合关联度</source>
        <translation>Synthetic degree</translation>
    </message>
    <message>
        <source>系统特征序列与各个行为序列的各个关联度列在右边。</source>
        <translation>The degrees of the system characteristic sequence and each behaviour sequence are listed at the right.</translation>
    </message>
    <message>
        <source>灰色绝对关联度是：</source>
        <translation>The grey absolute relational degree is:</translation>
    </message>
    <message>
        <source>灰色相对关联度是：</source>
        <translation>The grey relative relational degree is:</translation>
    </message>
    <message>
        <source>请输入一个综合关联度系数（0～1），若强调绝对量则大一些，强调相对量则小一些：</source>
        <translation>Enter a synthetic degree coefficient (0 to 1): larger to stress the absolute quantities, smaller to stress the relative ones:</translation>
    </message>
    <message>
        <source>特征序列与行为序列的第一个数据都不能为0，无法计算相对关联度！</source>
        <translation>The first value of neither the characteristic nor the behaviour sequence may be 0: the relative degree cannot be computed!</translation>
    </message>
    <message>
        <source>数据超出计算范围，无法计算关联度！</source>
        <translation>The data are out of the range of computation: the relational degree cannot be computed!</translation>
    </message>
    <message>
        <source>关联度</source>
        <translation>Relational degree</translation>
    </message>
    <message>
        <source>四数据广义关联度</source>
        <translation>Generalized Relational Degrees with 4 Data</translation>
    </message>
    <message>
        <source>灰色综合关联度是：</source>
        <translation>The grey synthetic relational degree is:</translation>
    </message>
    <message>
        <source>五数据广义关联度</source>
        <translation>Generalized Relational Degrees with 5 Data</translation>
    </message>
    <message>
        <source>综合关联度是：</source>
        <translation>The synthetic relational degree is:</translation>
    </message>
    <message>
        <source>六数据广义关联度</source>
        <translation>Generalized Relational Degrees with 6 Data</translation>
    </message>
    <message>
        <source>m,n数据关联度计算</source>
        <translation>Relational Degrees of m,n Data</translation>
    </message>
    <message>
        <source>请注意：</source>
        <translation>Please note:</translation>
    </message>
    <message>
        <source>请输入分辩系数，要求是（0～1）之间的小数：</source>
        <translation>Enter the distinguishing coefficient, a decimal between 0 and 1:</translation>
    </message>
    <message>
        <source>请输入综合关联度系数（0～1）：</source>
        <translation>Enter the synthetic degree coefficient (0 to 1):</translation>
    </message>
    <message>
        <source>灰色关联度</source>
        <translation>Grey relational degree</translation>
    </message>
    <message>
        <source>灰色绝对关联度</source>
        <translation>Grey absolute relational degree</translation>
    </message>
    <message>
        <source>灰色相对关联度</source>
        <translation>Grey relative relational degree</translation>
    </message>
    <message>
        <source>系统特征序列和相关因素序列</source>
        <translation>System characteristic sequence and related factor sequences</translation>
    </message>
    <message>
        <source>关联度选择</source>
        <translation>Degree to compute</translation>
    </message>
    <message>
        <source>在文本框中输入特征序列与相关因素序列，输入时各数据以“，”分隔，特征序列和因素序列均以回车结束！用户亦可以在“word”中输入数据，贴到数据文本框中。</source>
        <translation>Type the characteristic sequence and the related factor sequences into the text box, the values separated by commas, each sequence ended with Enter! The data may also be typed in a word processor and pasted into the data box.</translation>
    </message>
    <message>
        <source>数据过大或过小，最小二乘法的正规方程超出了数值范围，不能建模！请将数据按同一比例缩放后再计算。</source>
        <translation>The data are too large or too small: the normal equations of the least squares method are out of the range of numbers, no model can be built! Please scale the data by one factor and compute again.</translation>
    </message>
    <message>
        <source>时间响应函数的系数在六位小数下都是0，无法给出该模型！请将数据按同一比例缩小后再计算。</source>
        <translation>The coefficients of the time response function are all 0 at six decimals: the model cannot be given! Please scale the data down by one factor and compute again.</translation>
    </message>
    <message>
        <source>分辩系数必须在0～1之间（大于0，不大于1），请重新计算！</source>
        <translation>The distinguishing coefficient must lie between 0 and 1 (greater than 0, at most 1). Please compute again!</translation>
    </message>
    <message>
        <source>综合关联度系数必须在0～1之间，请重新计算！</source>
        <translation>The synthetic degree coefficient must lie between 0 and 1. Please compute again!</translation>
    </message>
    <message>
        <source>内存不足，本次操作没有完成，请减少数据个数后再试！</source>
        <translation>Out of memory: the operation was not completed. Please try again with fewer data!</translation>
    </message>
    <message>
        <source>本次操作没有完成（%1）。</source>
        <translation>The operation was not completed (%1).</translation>
    </message>
    <message>
        <source>内存不足，本次计算没有进行：%1个数据的结果约需%2 MB内存，现在只有约%3 MB可用，最多约可计算%4个数据。请减少数据个数后再试！</source>
        <translation>Out of memory: nothing was computed. The results of %1 data need about %2 MB and only about %3 MB are free, enough for about %4 data. Please try again with fewer data!</translation>
    </message>
    <message>
        <source>内存不足，本次预测没有进行：%1步预测约需%2 MB内存，现在只有约%3 MB可用，最多约可预测%4步。请减少预测步数后再试！</source>
        <translation>Out of memory: no forecast was made. %1 forecast steps need about %2 MB and only about %3 MB are free, enough for about %4 steps. Please try again with fewer steps!</translation>
    </message>
    <message>
        <source>内存不足，本次操作没有完成：%1行结果表格约需%2 MB内存，现在只有约%3 MB可用。请减少数据个数后再试！</source>
        <translation>Out of memory: the operation was not completed. Result tables of %1 rows need about %2 MB and only about %3 MB are free. Please try again with fewer data!</translation>
    </message>
    <message>
        <source>因素%1</source>
        <translation>Factor %1</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>正在计算……</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>grey::ChartPanel</name>
    <message>
        <source>聚类对象</source>
        <translation>Clustered objects</translation>
    </message>
    <message>
        <source>灰色聚类系数</source>
        <translation>Grey clustering coefficient</translation>
    </message>
    <message>
        <source>所属灰类</source>
        <translation>Grey class of the object</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>综合效果测度</source>
        <translation>Synthetic effect measure</translation>
    </message>
    <message>
        <source>最优对策</source>
        <translation>Optimal countermeasure</translation>
    </message>
    <message>
        <source>计算次序</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>关联度</source>
        <translation>Relational degree</translation>
    </message>
    <message>
        <source>因素序列（行）</source>
        <translation>Factor sequence (row)</translation>
    </message>
    <message>
        <source>复制图表</source>
        <translation>Copy Chart</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <source>屏幕大小…</source>
        <translation>Screen Size…</translation>
    </message>
    <message>
        <source>2倍分辨率…</source>
        <translation>Twice the Resolution…</translation>
    </message>
    <message>
        <source>4倍分辨率…</source>
        <translation>Four Times the Resolution…</translation>
    </message>
    <message>
        <source>对数坐标</source>
        <translation>Logarithmic Axis</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png);;SVG 图片 (*.svg)</source>
        <translation>PNG images (*.png);;SVG images (*.svg)</translation>
    </message>
    <message>
        <source>图表未能保存到：</source>
        <translation>The chart could not be saved to:</translation>
    </message>
    <message>
        <source>序列值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>方案</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>指标</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>黑白样式</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>用于印刷（PDF、SVG、PNG）…</source>
        <translation>For print (PDF, SVG, PNG)…</translation>
    </message>
    <message>
        <source>残差图用于印刷…</source>
        <translation>Residual plot for print…</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf);;SVG 图片 (*.svg);;PNG 图片 300 dpi (*.png);;PNG 图片 600 dpi (*.png);;PNG 图片 150 dpi (*.png)</source>
        <translation>PDF file (*.pdf);;SVG picture (*.svg);;PNG picture 300 dpi (*.png);;PNG picture 600 dpi (*.png);;PNG picture 150 dpi (*.png)</translation>
    </message>
    <message>
        <source>相对误差(%)</source>
        <translation>Relative error (%)</translation>
    </message>
</context>
<context>
    <name>grey::FixedPredictionWindow</name>
    <message>
        <source>模拟值</source>
        <translation>Simulated value</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>相对误差(%)</source>
        <translation>Relative error (%)</translation>
    </message>
</context>
<context>
    <name>grey::FixedRelationWindow</name>
    <message>
        <source>序列</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>关联度</source>
        <translation>Relational degree</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>grey::GenerationTables</name>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>原始数据</source>
        <translation>Original data</translation>
    </message>
    <message>
        <source>生成值</source>
        <translation>Generated value</translation>
    </message>
    <message>
        <source>生成算子</source>
        <translation>Generation operator</translation>
    </message>
</context>
<context>
    <name>grey::MultiDataWindow</name>
    <message>
        <source> k     模拟值      残差       相对误差(%)</source>
        <translation> k     simulated   residual   relative error (%)</translation>
    </message>
    <message>
        <source> k     预测值</source>
        <translation> k     forecast</translation>
    </message>
</context>
<context>
    <name>grey::MultiLineBox</name>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>grey::Notice</name>
    <message>
        <source>第%1行</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>第%1个数据</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>%1“%2”按%3读取</source>
        <translation>%1 &quot;%2&quot; read as %3</translation>
    </message>
    <message>
        <source>%1为空，按0读取</source>
        <translation>%1 is empty, read as 0</translation>
    </message>
    <message>
        <source>第%1个数据缺失，按%2读取</source>
        <translation>Value %1 is missing, read as %2</translation>
    </message>
    <message>
        <source>第%1行缺失，按0读取</source>
        <translation>Line %1 is missing, read as 0</translation>
    </message>
</context>
<context>
    <name>grey::PredictionTables</name>
    <message>
        <source>模拟值、残差和相对误差</source>
        <translation>Simulated values, residuals and relative errors</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>原始数据</source>
        <translation>Original data</translation>
    </message>
    <message>
        <source>模拟值</source>
        <translation>Simulated value</translation>
    </message>
    <message>
        <source>残差</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>相对误差(%)</source>
        <translation>Relative error (%)</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>平均相对误差(%)</source>
        <translation>Mean relative error (%)</translation>
    </message>
    <message>
        <source>时间响应函数</source>
        <translation>Time response function</translation>
    </message>
    <message>
        <source>预测</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>预测步</source>
        <translation>Forecast step</translation>
    </message>
    <message>
        <source>预测值</source>
        <translation>Forecast</translation>
    </message>
</context>
<context>
    <name>grey::ProjectSession</name>
    <message>
        <source>项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>新建项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>打开项目…</source>
        <translation>Open Project…</translation>
    </message>
    <message>
        <source>保存项目</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>项目另存为…</source>
        <translation>Save Project As…</translation>
    </message>
    <message>
        <source>最近的项目</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>打开数据文件…</source>
        <translation>Open Data File…</translation>
    </message>
    <message>
        <source>未命名项目</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>greylab 项目 (*.greylab)</source>
        <translation>greylab projects (*.greylab)</translation>
    </message>
    <message>
        <source>数据文件 (*.csv *.tsv *.txt *.xlsx);;CSV 文件 (*.csv);;文本文件 (*.tsv *.txt);;Excel 工作簿 (*.xlsx)</source>
        <translation>Data files (*.csv *.tsv *.txt *.xlsx);;CSV files (*.csv);;Text files (*.tsv *.txt);;Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>项目“%1”已经改变。是否保存？</source>
        <translation>The project “%1” has changed. Save it?</translation>
    </message>
    <message>
        <source>当前的工作还没有保存为项目。是否保存？</source>
        <translation>The current work is not saved as a project. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>项目没有保存到“%1”：%2
原有的文件没有改变。</source>
        <translation>The project was not saved to “%1”: %2
The file that was there is unchanged.</translation>
    </message>
    <message>
        <source>不能打开项目文件“%1”：%2</source>
        <translation>Cannot open the project file “%1”: %2</translation>
    </message>
    <message>
        <source>项目文件“%1”太大（%2 MB），没有打开。</source>
        <translation>The project file “%1” is too large (%2 MB); it was not opened.</translation>
    </message>
    <message>
        <source>内存不足，项目文件“%1”（%2 MB）没有打开。</source>
        <translation>Not enough memory: the project file “%1” (%2 MB) was not opened.</translation>
    </message>
    <message>
        <source>项目文件“%1”是空的。</source>
        <translation>The project file “%1” is empty.</translation>
    </message>
    <message>
        <source>“%1”不是项目文件：它不是完整的JSON文本（%2）。</source>
        <translation>“%1” is not a project file: it is not a complete JSON text (%2).</translation>
    </message>
    <message>
        <source>“%1”不是greylab项目文件。</source>
        <translation>“%1” is not a greylab project file.</translation>
    </message>
    <message>
        <source>项目文件“%1”由较新的版本写成（格式%2，本版本读格式%3），能读懂的部分已经打开。</source>
        <translation>The project file “%1” was written by a newer version (format %2; this version reads format %3). The parts that could be read are open.</translation>
    </message>
    <message>
        <source>项目文件“%1”中有本版本不认识或不能重做的部分，已跳过：</source>
        <translation>Parts of the project file “%1” that this version does not know or could not redo were skipped:</translation>
    </message>
    <message>
        <source>……另有%1处</source>
        <translation>…and %1 more</translation>
    </message>
    <message>
        <source>%1：本版本没有这个窗口</source>
        <translation>%1: this version has no such window</translation>
    </message>
    <message>
        <source>项目文件“%1”已不存在，已从最近的项目中去掉。</source>
        <translation>The project file “%1” no longer exists; it was taken off the recent projects.</translation>
    </message>
    <message>
        <source>把数据文件“%1”放到哪个窗口？</source>
        <translation>Which window should take the data file “%1”?</translation>
    </message>
    <message>
        <source>没有能打开数据文件的窗口。</source>
        <translation>No window can open data files.</translation>
    </message>
    <message>
        <source>恢复上次未保存的工作？</source>
        <translation>Recover the unsaved work of the last session?</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>示例数据文件“%1”不能读取：%2</source>
        <translation>The sample data file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>示例数据“%1”要放入的窗口%2在本版本中没有。</source>
        <translation>The window %2 that the sample data “%1” go into is not in this version.</translation>
    </message>
    <message>
        <source>窗口“%1”已经打开，其中的数据将被示例数据“%2”替换。</source>
        <translation>The window “%1” is open; its data will be replaced by the sample data “%2”.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>grey::ResultTables</name>
    <message>
        <source>模型检验</source>
        <translation>Model checks</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>grey::SearchCurvePanel</name>
    <message>
        <source>参数搜索曲线</source>
        <translation>Parameter search curve</translation>
    </message>
    <message>
        <source>平均相对误差</source>
        <translation>Mean relative error</translation>
    </message>
    <message>
        <source>选定值</source>
        <translation>Chosen value</translation>
    </message>
</context>
<context>
    <name>grey::StartPage</name>
    <message>
        <source>项目：%1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>（已改变）</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>从这里开始</source>
        <translation>Start here</translation>
    </message>
    <message>
        <source>新建项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>打开项目…</source>
        <translation>Open Project…</translation>
    </message>
    <message>
        <source>打开数据文件…</source>
        <translation>Open Data File…</translation>
    </message>
    <message>
        <source>最近的项目</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>还没有保存过项目。</source>
        <translation>No project has been saved yet.</translation>
    </message>
    <message>
        <source>模型与方法</source>
        <translation>Models and methods</translation>
    </message>
    <message>
        <source>用序列算子生成新序列，弱化原始数据的随机波动。</source>
        <translation>Generates a new series with a sequence operator, weakening the randomness of the raw data.</translation>
    </message>
    <message>
        <source>多个因素序列与特征序列的灰色关联度。</source>
        <translation>Grey relational degrees of several factor series to a characteristic series.</translation>
    </message>
    <message>
        <source>两个序列的绝对、相对和综合关联度。</source>
        <translation>Absolute, relative and synthetic degrees of two series.</translation>
    </message>
    <message>
        <source>用白化权函数把对象归入灰类：定权、变权或三角白化权。</source>
        <translation>Puts objects into grey classes with whitenization weight functions: fixed, variable or triangular weights.</translation>
    </message>
    <message>
        <source>GM(1,1)：拟合近似指数规律的序列并预测。</source>
        <translation>GM(1,1): fits and forecasts a series of roughly exponential growth.</translation>
    </message>
    <message>
        <source>DGM模型：拟合序列并预测。</source>
        <translation>DGM model: fits and forecasts a series.</translation>
    </message>
    <message>
        <source>Verhulst模型：拟合先增长后饱和的序列并预测。</source>
        <translation>Verhulst model: fits and forecasts a series that grows and then saturates.</translation>
    </message>
    <message>
        <source>GM(1,N)：由相关因素序列拟合并预测主序列。</source>
        <translation>GM(1,N): fits and forecasts a main series from related factor series.</translation>
    </message>
    <message>
        <source>GM(0,N)：主序列与各因素序列的静态关系。</source>
        <translation>GM(0,N): the static relation of a main series to its factor series.</translation>
    </message>
    <message>
        <source>NGBM(1,1)：非线性灰色伯努利模型，γ可以给定或自动选择。</source>
        <translation>NGBM(1,1): the nonlinear grey Bernoulli model, with γ given or chosen automatically.</translation>
    </message>
    <message>
        <source>离散GM(1,1)：以离散方程拟合并预测序列。</source>
        <translation>Discrete GM(1,1): fits and forecasts a series with a discrete equation.</translation>
    </message>
    <message>
        <source>单目标局势决策：为每个事件选出最优局势。</source>
        <translation>Single-objective situation decision: the best situation for each event.</translation>
    </message>
    <message>
        <source>示例数据</source>
        <translation>Sample data</translation>
    </message>
    <message>
        <source>没有找到示例数据（查找了%1）。</source>
        <translation>No sample data found (looked in %1).</translation>
    </message>
    <message>
        <source>%1：不能读取（%2）</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>来源：%1</source>
        <translation>Source: %1</translation>
    </message>
</context>
<context>
    <name>grey::ToolRow</name>
    <message>
        <source>打开数据…</source>
        <translation>Open Data…</translation>
    </message>
    <message>
        <source>导出结果…</source>
        <translation>Export Results…</translation>
    </message>
    <message>
        <source>复制结果表格</source>
        <translation>Copy Results Table</translation>
    </message>
    <message>
        <source>报告…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>数据文件 (*.csv *.tsv *.txt *.xlsx);;CSV 文件 (*.csv);;文本文件 (*.tsv *.txt);;Excel 工作簿 (*.xlsx)</source>
        <translation>Data files (*.csv *.tsv *.txt *.xlsx);;CSV files (*.csv);;Text files (*.tsv *.txt);;Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>Export Results</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>保存为HTML…</source>
        <translation>Save as HTML…</translation>
    </message>
    <message>
        <source>保存为PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>HTML 网页 (*.html)</source>
        <translation>HTML pages (*.html)</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在读取数据…</source>
        <translation>Reading the data…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择工作表：</source>
        <translation>Choose a worksheet:</translation>
    </message>
    <message>
        <source>请选择数据列：</source>
        <translation>Choose a data column:</translation>
    </message>
    <message>
        <source>第%1列</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>不能打开这种文件：请选择 .csv、.tsv、.txt 或 .xlsx 文件。</source>
        <translation>Cannot open this kind of file: choose a .csv, .tsv, .txt or .xlsx file.</translation>
    </message>
    <message>
        <source>不能读取文件“%1”：文件不存在或没有读取权限。</source>
        <translation>Cannot read the file &quot;%1&quot;: it does not exist or may not be read.</translation>
    </message>
    <message>
        <source>文件“%1”是空的。</source>
        <translation>The file &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>文件“%1”不是文本数据文件。</source>
        <translation>The file &quot;%1&quot; is not a text data file.</translation>
    </message>
    <message>
        <source>文件“%1”不是可读的Excel工作簿。</source>
        <translation>The file &quot;%1&quot; is not a readable Excel workbook.</translation>
    </message>
    <message>
        <source>文件“%1”中没有数据。</source>
        <translation>The file &quot;%1&quot; holds no data.</translation>
    </message>
    <message>
        <source>文件中的数据太少：本窗口至少需要%1个数据，文件中只有%2个。</source>
        <translation>Too few data in the file: this window needs at least %1 values, the file has only %2.</translation>
    </message>
    <message>
        <source>文件中的数据太少：本窗口至少需要%1行数据，文件中只有%2行。</source>
        <translation>Too few data in the file: this window needs at least %1 rows, the file has only %2.</translation>
    </message>
    <message>
        <source>还没有结果：请先计算。</source>
        <translation>There are no results yet: compute first.</translation>
    </message>
    <message>
        <source>不能写入文件“%1”：没有写入权限或磁盘已满，原有文件没有改动。</source>
        <translation>Cannot write the file &quot;%1&quot;: there is no permission to write or the disk is full. The existing file is unchanged.</translation>
    </message>
    <message>
        <source>正在导出结果…</source>
        <translation>Exporting the results…</translation>
    </message>
    <message>
        <source>文件“%1”太大，不能读取：最多读取%2个单元格，工作表解压后最多%3 MB。</source>
        <translation>The file “%1” is too large to read: at most %2 cells are read, and a sheet of at most %3 MB once unpacked.</translation>
    </message>
    <message>
        <source>内存不足，不能读取文件“%1”：请减少文件中的数据或关闭其他程序后再试。</source>
        <translation>Not enough memory to read the file “%1”: reduce the data in the file or close other programs, then try again.</translation>
    </message>
    <message>
        <source>文件“%1”中的单元格“%2”超出了工作表的范围（最后一个单元格是XFD1048576）或次序有误，不能读取。</source>
        <translation>The cell “%2” of the file “%1” lies beyond the sheet (whose last cell is XFD1048576) or out of order; the file cannot be read.</translation>
    </message>
    <message>
        <source>文件“%1”中的单元格“%2”不能读取：它引用的共享字符串在文件中没有。</source>
        <translation>The cell “%2” of the file “%1” cannot be read: the shared string it refers to is not in the file.</translation>
    </message>
    <message>
        <source>复制为LaTeX表格</source>
        <translation>Copy as LaTeX tables</translation>
    </message>
    <message>
        <source>导出为LaTeX…</source>
        <translation>Export as LaTeX…</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;Excel 工作簿 (*.xlsx);;HTML 网页 (*.html);;PDF 文件 (*.pdf);;ODF 文本文档 (*.odt);;LaTeX 文档 (*.tex)</source>
        <translation>CSV file (*.csv);;Excel workbook (*.xlsx);;HTML page (*.html);;PDF file (*.pdf);;ODF text document (*.odt);;LaTeX document (*.tex)</translation>
    </message>
    <message>
        <source>保存为ODT…</source>
        <translation>Save as ODT…</translation>
    </message>
    <message>
        <source>保存为LaTeX…</source>
        <translation>Save as LaTeX…</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <source>%1个数据</source>
        <translation>%1 data</translation>
    </message>
    <message>
        <source>原始数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>模型方程</source>
        <translation>Model equations</translation>
    </message>
    <message>
        <source>模拟值表</source>
        <translation>Fitted values</translation>
    </message>
    <message>
        <source>模型检验</source>
        <translation>Model checks</translation>
    </message>
    <message>
        <source>预测值</source>
        <translation>Forecasts</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>残差图</source>
        <translation>Residual plot</translation>
    </message>
    <message>
        <source>ODF 文本文档 (*.odt)</source>
        <translation>ODF text document (*.odt)</translation>
    </message>
    <message>
        <source>LaTeX 文档 (*.tex)</source>
        <translation>LaTeX document (*.tex)</translation>
    </message>
    <message>
        <source>不能保存为这种文件：请选择 .csv、.xlsx、.html、.pdf、.odt 或 .tex 文件。</source>
        <translation>Cannot save as this kind of file: choose a .csv, .xlsx, .html, .pdf, .odt or .tex file.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>grey::WindowInstance</name>
    <message>
        <source>回到主窗口</source>
        <translation>Back to the Main Window</translation>
    </message>
</context>
<context>
    <name>m_bgm11</name>
    <message>
        <source>背景值优化GM(1,1)</source>
        <translation>Background-optimised GM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one datum a line)</translation>
    </message>
    <message>
        <source>背景值优化GM(1,1)至少需要4个数据。</source>
        <translation>Background-optimised GM(1,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>背景值权重α（0≤α≤1，空白时自动选择）</source>
        <translation>Background weight α (0≤α≤1, chosen automatically when blank)</translation>
    </message>
    <message>
        <source>自动选择α</source>
        <translation>Choose α</translation>
    </message>
    <message>
        <source>α须为0到1之间的数，请重新输入。</source>
        <translation>α must be a number from 0 to 1; please enter it again.</translation>
    </message>
</context>
<context>
    <name>m_compare</name>
    <message>
        <source>模型比较</source>
        <translation>Model Comparison</translation>
    </message>
    <message>
        <source>留出点数h</source>
        <translation>Held-out points h</translation>
    </message>
    <message>
        <source>滚动起点数k</source>
        <translation>Rolling origins k</translation>
    </message>
    <message>
        <source>预测步数H</source>
        <translation>Forecast steps H</translation>
    </message>
    <message>
        <source>空白时取默认值</source>
        <translation>empty: the default</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>平移后比较</source>
        <translation>Compare Shifted</translation>
    </message>
    <message>
        <source>各模型的比较</source>
        <translation>The models compared</translation>
    </message>
    <message>
        <source>级比检验</source>
        <translation>Level-ratio test</translation>
    </message>
    <message>
        <source>所选模型的预测值</source>
        <translation>Forecasts of the chosen model</translation>
    </message>
    <message>
        <source>序列</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>因素序列</source>
        <translation>Factor series</translation>
    </message>
    <message>
        <source>%1第%2行第%3列的“%4”不是数字，请改正后再比较。</source>
        <translation>%1, line %2, column %3: &quot;%4&quot; is not a number. Please correct it and compare again.</translation>
    </message>
    <message>
        <source>%1第%2行第%3列缺少数值，请改正后再比较。</source>
        <translation>%1, line %2, column %3: a value is missing. Please correct it and compare again.</translation>
    </message>
    <message>
        <source>%1第%2行第%3列的“%4”超出数值范围，请改正后再比较。</source>
        <translation>%1, line %2, column %3: &quot;%4&quot; is out of the range of numbers. Please correct it and compare again.</translation>
    </message>
    <message>
        <source>请在序列框中输入数据。</source>
        <translation>Please type the data into the series box.</translation>
    </message>
    <message>
        <source>序列框只放一个序列：请输入一行数据，或每行一个数据。</source>
        <translation>The series box holds one series: type one line of values, or one value a line.</translation>
    </message>
    <message>
        <source>请先按“比较”。</source>
        <translation>Please press &quot;Compare&quot; first.</translation>
    </message>
    <message>
        <source>级比检验已通过，无需平移。</source>
        <translation>The level-ratio test passes: no shift is needed.</translation>
    </message>
    <message>
        <source>没有有限的平移量能使级比检验通过。</source>
        <translation>No finite shift makes the level-ratio test pass.</translation>
    </message>
    <message>
        <source>数据太多，内存不足，未能比较。</source>
        <translation>Too many data: there is not enough memory to compare.</translation>
    </message>
    <message>
        <source>正在比较各模型……</source>
        <translation>Comparing the models…</translation>
    </message>
    <message>
        <source>%1预测</source>
        <translation>%1 forecast</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>Recommendation</translation>
    </message>
    <message>
        <source>预测值</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>每行一个数据，或以逗号、空格分隔</source>
        <translation>One value a line, or separated by commas or blanks</translation>
    </message>
    <message>
        <source>因素序列（可选）</source>
        <translation>Factor series (optional)</translation>
    </message>
    <message>
        <source>每行一个因素序列，与序列等长</source>
        <translation>One factor series a line, as long as the series</translation>
    </message>
    <message>
        <source>图中显示的模型：勾选以显示或隐藏其拟合线</source>
        <translation>The models in the chart: check one to show or hide its fitted line</translation>
    </message>
    <message>
        <source>留出%1点</source>
        <translation>Held out: %1</translation>
    </message>
</context>
<context>
    <name>m_dgm11</name>
    <message>
        <source>离散GM(1,1)</source>
        <translation>Discrete GM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one value a line)</translation>
    </message>
    <message>
        <source>离散GM(1,1)至少需要4个数据。</source>
        <translation>The discrete GM(1,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>β1=1，不能应用离散GM(1,1)模型！</source>
        <translation>β1=1: the discrete GM(1,1) model cannot be applied!</translation>
    </message>
</context>
<context>
    <name>m_evaluate</name>
    <message>
        <source>方案%1</source>
        <translation>Alternative %1</translation>
    </message>
    <message>
        <source>指标%1</source>
        <translation>Criterion %1</translation>
    </message>
    <message>
        <source>效益</source>
        <translation>benefit</translation>
    </message>
    <message>
        <source>成本</source>
        <translation>cost</translation>
    </message>
    <message>
        <source>适中%1</source>
        <translation>target %1</translation>
    </message>
    <message>
        <source>指标	类型	权重</source>
        <translation>Criterion	Kind	Weight</translation>
    </message>
    <message>
        <source>	熵值e</source>
        <translation>	Entropy e</translation>
    </message>
    <message>
        <source>	标准差σ	信息量C</source>
        <translation>	Deviation σ	Information C</translation>
    </message>
    <message>
        <source>方案	r⁺	r⁻	灰色关联TOPSIS贴近度	TOPSIS贴近度	r⁺名次	灰色关联TOPSIS名次	TOPSIS名次</source>
        <translation>Alternative	r⁺	r⁻	Grey relational TOPSIS closeness	TOPSIS closeness	Rank by r⁺	Rank by grey relational TOPSIS	Rank by TOPSIS</translation>
    </message>
    <message>
        <source>%1：各方案的规范化值都相同，不能区分各方案。</source>
        <translation>%1: every alternative has the same normalised value; it cannot tell the alternatives apart.</translation>
    </message>
    <message>
        <source>各指标的1−e都为0，改用等权。</source>
        <translation>1 − e is 0 for every criterion: equal weights are used instead.</translation>
    </message>
    <message>
        <source>各指标的信息量C都为0，改用等权。</source>
        <translation>The information C is 0 for every criterion: equal weights are used instead.</translation>
    </message>
    <message>
        <source>各方案在加权的指标上都相同，TOPSIS贴近度都取0.5。</source>
        <translation>The alternatives are equal on every weighted criterion: every TOPSIS closeness is 0.5.</translation>
    </message>
    <message>
        <source>多指标综合评价</source>
        <translation>Multi-Criteria Evaluation</translation>
    </message>
    <message>
        <source>决策矩阵（每行一个方案，每列一个指标）</source>
        <translation>Decision matrix (one alternative a line, one criterion a column)</translation>
    </message>
    <message>
        <source>数据以逗号、分号、制表符或空格分隔。第一行不是数字时为指标名称，每行第一项不是数字时为方案名称；两者都有时第一行以一个角上的项开头。名称中有空格或逗号时请加英文双引号。</source>
        <translation>Separate the data with commas, semicolons, tabs or blanks. A first line that is not numeric names the criteria, a first field that is not numeric names the alternative; when both are named the first line starts with a corner field. Put a name that holds blanks or commas in double quotes.</translation>
    </message>
    <message>
        <source>指标类型</source>
        <translation>Kinds</translation>
    </message>
    <message>
        <source>每个指标一项：+ 或 效益（越大越好），- 或 成本（越小越好），=v 或 适中v（越接近v越好）。留空时都按效益型。</source>
        <translation>One per criterion: + or 效益 (larger is better), - or 成本 (smaller is better), =v or 适中v (best at v). Empty: every criterion is larger-is-better.</translation>
    </message>
    <message>
        <source>权重</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>等权</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>熵权</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>CRITIC</source>
        <translation>CRITIC</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>选“输入”时使用：每个指标一个权重，不小于0，不全为0，按总和为1缩放。</source>
        <translation>Used with Typed: one weight per criterion, none below 0, not all 0, scaled to sum 1.</translation>
    </message>
    <message>
        <source>分辨系数ρ</source>
        <translation>Distinguishing coefficient ρ</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>规范化矩阵</source>
        <translation>Normalised matrix</translation>
    </message>
    <message>
        <source>灰色关联系数（对正理想）</source>
        <translation>Grey relational coefficients (to the positive ideal)</translation>
    </message>
    <message>
        <source>评价结果</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>图中的得分</source>
        <translation>Score in the chart</translation>
    </message>
    <message>
        <source>灰色关联度r⁺</source>
        <translation>Grey relational degree r⁺</translation>
    </message>
    <message>
        <source>灰色关联TOPSIS贴近度</source>
        <translation>Grey relational TOPSIS closeness</translation>
    </message>
    <message>
        <source>TOPSIS贴近度</source>
        <translation>TOPSIS closeness</translation>
    </message>
    <message>
        <source>只画出前%1个（共%2个）</source>
        <translation>Only the first %1 of %2 are drawn</translation>
    </message>
    <message>
        <source>读入%1个方案、%2个指标</source>
        <translation>Read %1 alternatives on %2 criteria</translation>
    </message>
    <message>
        <source>，第一行为指标名称</source>
        <translation>; the first line names the criteria</translation>
    </message>
    <message>
        <source>，每行第一项为方案名称</source>
        <translation>; the first field of each line names its alternative</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>请在决策矩阵框中输入数据：每行一个方案，每列一个指标。</source>
        <translation>Type the data into the decision matrix: one alternative a line, one criterion a column.</translation>
    </message>
    <message>
        <source>第%1行第%2列的“%3”不是数字，请改正后再计算。</source>
        <translation>&quot;%3&quot; at line %1, column %2 is not a number. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>第%1行第%2列缺少数值，请改正后再计算。</source>
        <translation>A value is missing at line %1, column %2. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>第%1行第%2列的“%3”超出数值范围，请改正后再计算。</source>
        <translation>&quot;%3&quot; at line %1, column %2 is out of the range of numbers. Please correct it and compute again.</translation>
    </message>
    <message>
        <source>第%1行有%2项，第%3行有%4项：每行的项数须相同。方案和指标都有名称时，第一行以一个角上的项开头。</source>
        <translation>Line %1 has %2 fields, line %3 has %4: every line must have as many fields. When both the alternatives and the criteria are named, the first line starts with a corner field.</translation>
    </message>
    <message>
        <source>至少需要2个方案（2行数据）才能评价，现在只有%1个。</source>
        <translation>An evaluation needs at least 2 alternatives (2 lines of data); there are %1.</translation>
    </message>
    <message>
        <source>第%1行只有方案名称：每个方案至少要有一个指标的数据。</source>
        <translation>Line %1 holds only the name of an alternative: each alternative needs data on at least one criterion.</translation>
    </message>
    <message>
        <source>指标类型的第%1项“%2”无法识别：请用 + 或 效益、- 或 成本、=v 或 适中v（v为目标值）。</source>
        <translation>Kind %1, &quot;%2&quot;, is not understood: use + or 效益, - or 成本, =v or 适中v (v the target value).</translation>
    </message>
    <message>
        <source>指标类型有%1项，而决策矩阵有%2个指标：请为每个指标给出一个类型，或者留空（都按效益型）。</source>
        <translation>There are %1 kinds but the decision matrix has %2 criteria: give one kind per criterion, or leave the kinds empty (all larger-is-better).</translation>
    </message>
    <message>
        <source>输入的权重中第%1项“%2”不是数字。</source>
        <translation>Typed weight %1, &quot;%2&quot;, is not a number.</translation>
    </message>
    <message>
        <source>输入的权重中第%1项“%2”为负数：权重须不小于0。</source>
        <translation>Typed weight %1, &quot;%2&quot;, is negative: weights must not be below 0.</translation>
    </message>
    <message>
        <source>输入的权重有%1项，而决策矩阵有%2个指标：请为每个指标输入一个权重。</source>
        <translation>There are %1 typed weights but the decision matrix has %2 criteria: type one weight per criterion.</translation>
    </message>
    <message>
        <source>输入的权重都为0：至少要有一个权重大于0。</source>
        <translation>Every typed weight is 0: at least one weight must be above 0.</translation>
    </message>
    <message>
        <source>分辨系数ρ须是大于0且不大于1的数，请改正后再计算。</source>
        <translation>The distinguishing coefficient ρ must be a number above 0 and at most 1. Correct it and compute again.</translation>
    </message>
    <message>
        <source>数据太多，内存不足，未能计算。</source>
        <translation>Too many data: out of memory, nothing was computed.</translation>
    </message>
    <message>
        <source>方案</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>m_fgm11</name>
    <message>
        <source>分数阶FGM(1,1)</source>
        <translation>Fractional-order FGM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one value a line)</translation>
    </message>
    <message>
        <source>FGM(1,1)至少需要4个数据。</source>
        <translation>FGM(1,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>FGM(1,1)最多计算20000个数据（其累加是对前面所有数据的求和）。</source>
        <translation>FGM(1,1) takes at most 20000 data (its accumulation sums over all earlier data).</translation>
    </message>
    <message>
        <source>阶数r（0&lt;r≤2，空白时自动选择）</source>
        <translation>Order r (0&lt;r≤2, chosen automatically when empty)</translation>
    </message>
    <message>
        <source>自动选择r</source>
        <translation>Choose r automatically</translation>
    </message>
    <message>
        <source>r须为大于0且不大于2的数，请重新输入。</source>
        <translation>r must be a number above 0 and at most 2; please type it again.</translation>
    </message>
</context>
<context>
    <name>m_gm0n</name>
    <message>
        <source>GM(0,N)</source>
        <translation>GM(0,N)</translation>
    </message>
    <message>
        <source>数据（第一行特征序列，其下每行一个因素序列）</source>
        <translation>Data (the characteristic sequence on the first line, one factor sequence a line below it)</translation>
    </message>
</context>
<context>
    <name>m_gm1n</name>
    <message>
        <source>多变量GM(1,N)</source>
        <translation>Multivariable GM(1,N)</translation>
    </message>
    <message>
        <source>数据（第一行特征序列，其下每行一个因素序列）</source>
        <translation>Data (the characteristic sequence on the first line, one factor sequence a line below it)</translation>
    </message>
</context>
<context>
    <name>m_gm21</name>
    <message>
        <source>特征方程r²+a1·r+a2=0有两个不等实根：r1=%1，r2=%2</source>
        <translation>The characteristic equation r²+a1·r+a2=0 has two distinct real roots: r1=%1, r2=%2</translation>
    </message>
    <message>
        <source>特征方程r²+a1·r+a2=0有二重根：r=%1</source>
        <translation>The characteristic equation r²+a1·r+a2=0 has a double root: r=%1</translation>
    </message>
    <message>
        <source>特征方程r²+a1·r+a2=0有一对共轭复根：%1±%2i</source>
        <translation>The characteristic equation r²+a1·r+a2=0 has a pair of complex roots: %1±%2i</translation>
    </message>
    <message>
        <source>特解b/a2=%1</source>
        <translation>Particular solution b/a2=%1</translation>
    </message>
    <message>
        <source>GM(2,1)</source>
        <translation>GM(2,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one datum a line)</translation>
    </message>
    <message>
        <source>GM(2,1)至少需要4个数据。</source>
        <translation>GM(2,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>a2=0，GM(2,1)没有特解b/a2，不能应用该模型！</source>
        <translation>a2=0: GM(2,1) has no particular solution b/a2; the model cannot be applied!</translation>
    </message>
    <message>
        <source>方程组奇异或严重病态（或时间响应的两个常数不能确定），不能应用GM(2,1)模型。</source>
        <translation>The system is singular or badly ill-conditioned (or the two constants of the time response cannot be determined); GM(2,1) cannot be applied.</translation>
    </message>
</context>
<context>
    <name>m_markov</name>
    <message>
        <source>相对残差的状态区间：</source>
        <translation>State intervals of the relative residuals:</translation>
    </message>
    <message>
        <source>状态%1：[%2，%3)，中点%4</source>
        <translation>State %1: [%2, %3), midpoint %4</translation>
    </message>
    <message>
        <source>状态%1：[%2，%3]，中点%4</source>
        <translation>State %1: [%2, %3], midpoint %4</translation>
    </message>
    <message>
        <source>各点的相对残差与状态：</source>
        <translation>Relative residual and state of each point:</translation>
    </message>
    <message>
        <source>k=%1：ε=%2，状态%3</source>
        <translation>k=%1: ε=%2, state %3</translation>
    </message>
    <message>
        <source>状态转移次数/行和（行为当前状态，列为下一状态）：</source>
        <translation>Transitions / row total (rows: the state now, columns: the next state):</translation>
    </message>
    <message>
        <source>状态%1：%2</source>
        <translation>State %1: %2</translation>
    </message>
    <message>
        <source>状态%1：从未转出，保持本状态（概率1）</source>
        <translation>State %1: never left, keeps itself (probability 1)</translation>
    </message>
    <message>
        <source>预测的状态分布（状态1至状态s的概率）：</source>
        <translation>State distributions of the forecasts (probabilities of states 1 to s):</translation>
    </message>
    <message>
        <source>k=%1：%2，取状态%3</source>
        <translation>k=%1: %2, state %3 taken</translation>
    </message>
    <message>
        <source>灰色马尔可夫GM(1,1)</source>
        <translation>Grey Markov GM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one datum a line)</translation>
    </message>
    <message>
        <source>灰色马尔可夫GM(1,1)的数据个数至少须比状态数多2（3个状态时至少5个数据）。</source>
        <translation>Grey Markov GM(1,1) needs at least 2 data more than states (at least 5 data with 3 states).</translation>
    </message>
    <message>
        <source>GM(1,1)的各相对残差全部相等，不能划分状态。</source>
        <translation>All relative residuals of GM(1,1) are equal: no states can be told apart.</translation>
    </message>
    <message>
        <source>预测步数太多：状态分布须精确计算，其位数随步数增长，请减少预测步数。</source>
        <translation>Too many forecast steps: the state distributions are computed exactly and their digits grow with every step; please ask for fewer steps.</translation>
    </message>
    <message>
        <source>状态数s（2～6的整数，空白时为3）</source>
        <translation>Number of states s (a whole number from 2 to 6, 3 when blank)</translation>
    </message>
    <message>
        <source>状态数s须为2到6之间的整数，请重新输入。</source>
        <translation>The number of states s must be a whole number from 2 to 6; please enter it again.</translation>
    </message>
    <message>
        <source>修正后的拟合用到了各点已知的状态，样本内误差因此偏小；比较窗口中留出数据的误差才是可信的。</source>
        <translation>The corrected fit uses the known state of every point, so its in-sample error flatters the model; the held-out errors of the comparison window are the ones to trust.</translation>
    </message>
</context>
<context>
    <name>m_ngbm</name>
    <message>
        <source>NGBM(1,1)</source>
        <translation>NGBM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one value a line)</translation>
    </message>
    <message>
        <source>γ（空白时自动选择）</source>
        <translation>γ (chosen automatically when empty)</translation>
    </message>
    <message>
        <source>自动选择γ</source>
        <translation>Choose γ automatically</translation>
    </message>
    <message>
        <source>NGBM(1,1)至少需要4个数据。</source>
        <translation>NGBM(1,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>γ须为一个不等于1的数，请重新输入。</source>
        <translation>γ must be a number other than 1. Please enter it again.</translation>
    </message>
</context>
<context>
    <name>m_tpgm</name>
    <message>
        <source>时间幂次TPGM(1,1)</source>
        <translation>Time-power TPGM(1,1)</translation>
    </message>
    <message>
        <source>原始序列（一行，或每行一个数据）</source>
        <translation>Original sequence (one line, or one datum a line)</translation>
    </message>
    <message>
        <source>时间幂次TPGM(1,1)至少需要4个数据。</source>
        <translation>Time-power TPGM(1,1) needs at least 4 data.</translation>
    </message>
    <message>
        <source>a=-2，TPGM(1,1)的递推式不能确定累加值，不能应用该模型！</source>
        <translation>a=-2: the recursion of TPGM(1,1) cannot determine the accumulated values; the model cannot be applied!</translation>
    </message>
    <message>
        <source>幂次α（0&lt;α≤3，空白时自动选择）</source>
        <translation>Power α (0&lt;α≤3, chosen automatically when blank)</translation>
    </message>
    <message>
        <source>自动选择α</source>
        <translation>Choose α</translation>
    </message>
    <message>
        <source>α须为大于0且不大于3的数，请重新输入。</source>
        <translation>α must be a number greater than 0 and at most 3; please enter it again.</translation>
    </message>
</context>
</TS>
