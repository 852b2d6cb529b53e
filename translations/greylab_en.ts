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
        <source>greylab 是灰色系统理论的桌面建模工具：序列生成、灰色关联分析、灰色聚类、GM(1,1)、DGM 与 Verhulst 预测，以及灰色局势决策。

greylab contributors</source>
        <translation>greylab is a desktop modelling tool for grey system theory: sequence generation, grey relational analysis, grey clustering, GM(1,1), DGM and Verhulst prediction, and grey situation decision.

greylab contributors</translation>
    </message>
    <message>
        <source>版本号：V2.1  greylab contributors</source>
        <translation>Version V2.1  greylab contributors</translation>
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
</context>
</TS>
